#include "shell/smooth_screen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <random>
#include <vector>

#include "picture/smooth_render.h"
#include "platform/headless/headless_backend.h"
#include "tests/address_space_room.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{60, 40};
constexpr Colour kWhite = Rgb(255, 255, 255);

bool IsGrey(Colour colour) { return colour != kBlack && colour != kWhite; }

// A screen with a recorded slanted line and caption text, then a line
// drawn on the screen only.
class SmoothScreenTest : public ::testing::Test {
 protected:
  SmoothScreenTest() {
    canvas_.BeginRecording(slot_);
    canvas_.MoveTo(2, 3);
    canvas_.LineTo(50, 30);
    canvas_.TextOut(4, 20, "z=x*y");
    screen_.MoveTo(0, 38);
    screen_.LineTo(59, 38);
    state_.lineDrawing = LineDrawing::kSmooth;
  }

  HeadlessBackend backend_{kSize};
  PixelCanvas screen_{kSize};
  Canvas canvas_{screen_, backend_};
  Picture slot_;
  ProgramState state_;
  SmoothScreen view_{canvas_, state_};
};

TEST_F(SmoothScreenTest, ThePictureIsSmoothAndWhatIsOnlyOnTheScreenKeepsItsPixels) {
  const PixelCanvas& shown = view_.Shown(screen_);
  const PixelCanvas smooth = RenderSmoothPicture(*canvas_.PictureSoFar(), kSize).value();
  bool greys = false;
  for (std::int32_t y = 0; y < kSize.height; ++y) {
    for (std::int32_t x = 0; x < kSize.width; ++x) {
      const Colour expected = y == 38 ? screen_.PixelAt(x, y) : smooth.PixelAt(x, y);
      ASSERT_EQ(shown.PixelAt(x, y), expected) << x << "," << y;
      greys = greys || IsGrey(shown.PixelAt(x, y));
    }
  }
  EXPECT_TRUE(greys);
}

TEST_F(SmoothScreenTest, FollowsTheRecordingAsItGrows) {
  (void)view_.Shown(screen_);
  canvas_.MoveTo(55, 0);
  canvas_.LineTo(55, 30);
  const PixelCanvas& shown = view_.Shown(screen_);
  EXPECT_NE(shown.PixelAt(55, 15), kWhite);
  EXPECT_EQ(shown.PixelAt(55, 15), RenderSmoothPicture(*canvas_.PictureSoFar(), kSize)->PixelAt(55, 15));
}

TEST_F(SmoothScreenTest, ShowsTheScreenItselfWhereItCannotSmooth) {
  state_.lineDrawing = LineDrawing::kExact;
  EXPECT_EQ(&view_.Shown(screen_), &screen_);
  state_.lineDrawing = LineDrawing::kSmooth;
  canvas_.EndRecording();
  EXPECT_EQ(&view_.Shown(screen_), &screen_);
}

// A repaint replays the same picture into a new recording: it is not drawn
// through cairo again, until the picture changes (a picture may be drawn in
// several bands of rows at once).
TEST_F(SmoothScreenTest, DrawsEachPictureOnce) {
  std::atomic<int> renders = 0;
  SmoothScreen view(canvas_, state_,
                    [&](const Picture& picture, ClientSize size, std::int32_t scale, std::int32_t ratio,
                        std::span<std::uint8_t> pixels, ClientSize drawn, std::span<const PixelBox> repaint,
                        std::int32_t top, std::int32_t bottom) {
                      ++renders;
                      return PaintSmoothLines(picture, size, scale, ratio, pixels, drawn, repaint, top, bottom);
                    });
  const PixelCanvas first = view.Shown(screen_);
  const int bands = renders;
  EXPECT_GE(bands, 1);
  (void)view.Shown(screen_);
  EXPECT_EQ(renders, bands);

  canvas_.EndRecording();
  PictureState& pictures = canvas_.Pictures();
  pictures.pictureSlot[pictures.slotToggle] = slot_;
  canvas_.RefreshPicture(ScreenRefresh::kOverIt);
  EXPECT_EQ(view.Shown(screen_), first);
  canvas_.RefreshPicture(ScreenRefresh::kOverIt);
  EXPECT_EQ(view.Shown(screen_), first);
  EXPECT_EQ(renders, bands);

  canvas_.MoveTo(55, 0);
  canvas_.LineTo(55, 30);
  EXPECT_NE(view.Shown(screen_).PixelAt(55, 15), kWhite);
  EXPECT_GT(renders, bands);
}

// At two device pixels per pixel the lines are two pixels wide and smooth.
TEST_F(SmoothScreenTest, DrawsAtTheScreensPixelRatio) {
  screen_.SetPixelRatio(2);
  screen_.Resize(kSize);
  canvas_.BeginRecording(slot_);
  canvas_.MoveTo(2, 3);
  canvas_.LineTo(50, 30);
  canvas_.MoveTo(0, 20);
  canvas_.LineTo(40, 20);
  const PixelCanvas& shown = view_.Shown(screen_);
  EXPECT_EQ(shown.PixelRatio(), 2);
  EXPECT_EQ(shown, *RenderSmoothPicture(*canvas_.PictureSoFar(), kSize, 1, 2));
  for (std::int32_t y = 17; y < 24; ++y) EXPECT_EQ(shown.PixelAt(10, y), y == 20 || y == 21 ? kBlack : kWhite) << y;
}

// What the window showed when every picture was drawn afresh, exactly and
// smooth, and every pixel looked at: the picture's pixels from the smooth
// one, the screen's own elsewhere.
PixelCanvas DrawnAfresh(const PixelCanvas& screen, const Picture& picture) {
  PixelCanvas exact(screen.Size());
  exact.SetPixelRatio(screen.PixelRatio());
  picture.PlayOnto(exact);
  const PixelCanvas smooth = RenderSmoothPicture(picture, screen.Size(), 1, screen.PixelRatio()).value();
  std::vector<std::uint8_t> shown(screen.Bgrx().begin(), screen.Bgrx().end());
  for (std::size_t i = 0; i < shown.size(); i += PixelCanvas::kBytesPerPixel) {
    if (std::memcmp(&screen.Bgrx()[i], &exact.Bgrx()[i], PixelCanvas::kBytesPerPixel) == 0) {
      std::memcpy(&shown[i], &smooth.Bgrx()[i], PixelCanvas::kBytesPerPixel);
    }
  }
  PixelCanvas canvas(screen.Size());
  canvas.SetPixelRatio(screen.PixelRatio());
  canvas.SetPixels(shown);
  return canvas;
}

// A drag of many frames, each a new picture of lines in every mode and
// style, sub-pixel ends, some beyond the edges, and caption text, drawn
// over the last as the program draws it (its frame on the screen only),
// then a rubber band drawn and taken away on the screen alone; a new size
// or pixel ratio midway. Each time the window shows what drawing all of it
// afresh shows, byte for byte.
struct DragCase {
  ClientSize size;
  std::int32_t ratio;
  ClientSize resized;
  std::int32_t resizedRatio;
};

class SmoothScreenDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(SmoothScreenDrag, EveryFrameIsWhatDrawingItAfreshShows) {
  const DragCase c = GetParam();
  HeadlessBackend backend(c.size);
  PixelCanvas screen(c.size);
  screen.SetPixelRatio(c.ratio);
  screen.Resize(c.size);
  Canvas canvas(screen, backend);
  Picture slot;
  ProgramState state;
  state.lineDrawing = LineDrawing::kSmooth;
  SmoothScreen view(canvas, state);
  std::mt19937 random(2027);
  const auto within = [&random](std::int32_t pixels) {
    return std::uniform_int_distribution<std::int32_t>(-20 * 256, (pixels + 20) * 256)(random);
  };
  const auto expectShown = [&](int frame, const char* what) {
    const PixelCanvas& shown = view.Shown(screen);
    const PixelCanvas afresh = DrawnAfresh(screen, canvas.PictureSoFar().value());
    ASSERT_EQ(shown.PixelRatio(), afresh.PixelRatio());
    ASSERT_TRUE(shown == afresh) << "frame " << frame << ", " << what;
  };
  constexpr Colour kPens[] = {kBlack, Rgb(0, 0, 255), Rgb(200, 30, 0)};
  for (int frame = 0; frame < 14; ++frame) {
    if (frame == 7) {
      screen.SetPixelRatio(c.resizedRatio);
      screen.Resize(c.resized);
    }
    const ClientSize size = screen.Size();
    canvas.EndRecording();
    screen.ResetAttributes();
    canvas.ClearPictureArea({0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
    canvas.BeginRecording(slot);
    for (int line = 0; line < 12; ++line) {
      canvas.SelectPen(kPens[random() % 3]);
      const unsigned kind = random() % 8;
      canvas.SetMode(kind == 0 ? DrawMode::XorPen : kind == 1 ? DrawMode::Not : DrawMode::CopyPen);
      canvas.SetLineStyle(kind == 2 ? LineStyle::kDashed : LineStyle::kSolid);
      canvas.MoveTo(PicturePoint{within(size.width), within(size.height)});
      for (unsigned k = 0; k < 2 + random() % 6; ++k)
        canvas.LineTo(PicturePoint{within(size.width), within(size.height)});
    }
    if (frame % 3 == 0) {
      canvas.SelectPen(kBlack);
      canvas.TextOut(static_cast<std::int16_t>(random() % 40), static_cast<std::int16_t>(random() % 60), "z=x*y ñ");
    }
    expectShown(frame, "the new picture");
    screen.SetMode(DrawMode::Not);
    const PixelPoint a{static_cast<std::int16_t>(random() % 100), static_cast<std::int16_t>(random() % 80)};
    const PixelPoint b{static_cast<std::int16_t>(random() % 100), static_cast<std::int16_t>(random() % 80)};
    for (const char* band : {"a rubber band drawn", "the rubber band taken away"}) {
      screen.MoveTo(a.x, a.y);
      screen.LineTo(b.x, b.y);
      expectShown(frame, band);
    }
    screen.ResetAttributes();
  }
}

INSTANTIATE_TEST_SUITE_P(SizesAndRatios, SmoothScreenDrag,
                         ::testing::Values(DragCase{{150, 110}, 1, {150, 110}, 2}, DragCase{{203, 97}, 2, {97, 203}, 2},
                                           DragCase{{64, 48}, 1, {331, 157}, 1}));

// With room for one more large canvas but not for the smooth picture's, the
// window shows the screen's own pixels rather than failing to paint.
// Returns what the test's process exits with: 0 when so.
int ShowWithRoomForOneCanvas() {
  constexpr ClientSize kLarge{4000, 4000};
  constexpr std::size_t kCanvasBytes = std::size_t{kLarge.width} * kLarge.height * PixelCanvas::kBytesPerPixel;
  HeadlessBackend backend(kLarge);
  PixelCanvas screen(kLarge);
  Canvas canvas(screen, backend);
  Picture slot;
  canvas.BeginRecording(slot);
  canvas.MoveTo(2, 3);
  canvas.LineTo(3000, 2000);
  ProgramState state;
  state.lineDrawing = LineDrawing::kSmooth;
  SmoothScreen view(canvas, state);
  if (!testing::LeaveAddressSpaceRoom(kCanvasBytes + kCanvasBytes / 2)) return 2;
  try {
    return &view.Shown(screen) == &screen ? 0 : 3;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

TEST(SmoothScreen, ShowsTheScreenItselfWhenMemoryRunsOut) {
  if (!testing::kAddressSpaceCanBeLimited) GTEST_SKIP() << "AddressSanitizer cannot run short of address space";
  EXPECT_EXIT(std::_Exit(ShowWithRoomForOneCanvas()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tremolas
