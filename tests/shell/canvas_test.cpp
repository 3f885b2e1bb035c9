/*
 * Checks that a canvas keeps its screen and its recorded picture in step. The fixture records an
 * outline as the opaque base and replays it, which opens the current picture in one of two slots;
 * a test then draws through the canvas. Screens are compared with a PixelCanvas drawn on directly
 * or with an earlier copy, pictures by their records or by playing them. A picture still being
 * recorded has to be closed first, by EndRecording or through a refresh that hands it out.
 */
#include "shell/canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "picture/pixel_canvas.h"
#include "picture/recording.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{120, 90};
constexpr Colour kBlue = Rgb(0, 0, 255);

// Keeps the roles in the order shown, so that a test can check the sequence and not just the last
// cursor.
class CursorLog final : public CursorDisplay {
 public:
  void ShowCursor(CursorRole role) override { shown.push_back(role); }
  std::vector<CursorRole> shown;
};

// A canvas right after a computation: the opaque base recorded, replayed,
// and the current picture open in its slot.
class CanvasTest : public ::testing::Test {
 protected:
  // The base is closed by EndRecording before ReplayBasePicture plays it into the current picture,
  // which is then left open for the test's own lines.
  CanvasTest() {
    canvas_.BeginRecording(canvas_.Pictures().opaqueBase);
    DrawOutline(canvas_);
    canvas_.EndRecording();
    canvas_.ReplayBasePicture();
  }

  static void DrawOutline(DrawingContext& target) {
    target.MoveTo(10, 10);
    target.LineTo(100, 20);
    target.LineTo(60, 80);
  }

  // The current picture, closed and reopened as a refresh would leave it.
  Picture CurrentPicture() {
    Picture closed;
    canvas_.RefreshPicture(ScreenRefresh::kOverIt, [&closed](const Picture& p) { closed = p; });
    return closed;
  }

  // Called after EndRecording, when the current picture is back in its slot and 1 means that the
  // other was left empty.
  int NonEmptySlots() const {
    int count = 0;
    for (const Picture& slot : canvas_.Pictures().pictureSlot) count += slot.Empty() ? 0 : 1;
    return count;
  }

  // The screen and the cursor log stand before canvas_, whose constructor takes both: members are
  // built in this order and destroyed in reverse.
  PixelCanvas screen_{kSize};
  CursorLog cursors_;
  Canvas canvas_{screen_, cursors_};
};

TEST_F(CanvasTest, LinesReachTheScreenAndTheRecording) {
  canvas_.CanvasMoveTo(5, 70);
  canvas_.CanvasLineTo(110, 75);
  // Starts with the outline, because the current picture begins with the replayed base and not
  // with the test's first line.
  PixelCanvas expected(kSize);
  DrawOutline(expected);
  expected.MoveTo(5, 70);
  expected.LineTo(110, 75);
  EXPECT_TRUE(screen_ == expected);
  PixelCanvas replayed(kSize);
  CurrentPicture().PlayOnto(replayed);
  EXPECT_TRUE(replayed == expected);
}

TEST_F(CanvasTest, TwoRefreshesKeepScreenAndPictureAndOneCurrentSlot) {
  canvas_.CanvasLineTo(30, 85);
  const std::uint8_t toggleBefore = canvas_.Pictures().slotToggle;
  Picture first;
  canvas_.RefreshPicture(ScreenRefresh::kClearedFirst, [&first](const Picture& p) { first = p; });
  const PixelCanvas screenBefore = screen_;

  canvas_.RefreshPicture(ScreenRefresh::kClearedFirst);

  EXPECT_TRUE(screen_ == screenBefore);
  EXPECT_EQ(canvas_.Pictures().slotToggle, toggleBefore);
  EXPECT_TRUE(canvas_.RecordingOpen());
  canvas_.EndRecording();
  EXPECT_EQ(NonEmptySlots(), 1);
  EXPECT_EQ(canvas_.Pictures().pictureSlot[toggleBefore].Records(), first.Records());
}

TEST_F(CanvasTest, RefreshShowsWaitThenDefaultAndGivesExtraTheWholePicture) {
  cursors_.shown.clear();
  const Picture picture = CurrentPicture();
  EXPECT_EQ(picture.Records(), canvas_.Pictures().opaqueBase.Records());
  EXPECT_EQ(cursors_.shown, (std::vector<CursorRole>{CursorRole::Wait, CursorRole::Default}));
}

TEST_F(CanvasTest, SetPenColorContinuesThePictureInTheOtherSlot) {
  canvas_.SetScreenMode(DrawMode::XorPen);
  const PixelCanvas screenBefore = screen_;
  const std::uint8_t toggleBefore = canvas_.Pictures().slotToggle;

  canvas_.SetPenColor(kBlue);

  EXPECT_TRUE(screen_ == screenBefore);
  EXPECT_EQ(screen_.Mode(), DrawMode::CopyPen);
  EXPECT_EQ(screen_.Pen(), kBlue);
  EXPECT_EQ(canvas_.CurrentPen(), kBlue);
  EXPECT_EQ(canvas_.Pictures().slotToggle, 1 - toggleBefore);
  EXPECT_TRUE(canvas_.Pictures().pictureSlot[toggleBefore].Empty());
  canvas_.EndRecording();
  // The xor mode set above leaves no record here: SetScreenMode reaches the screen only, and the
  // picture gains just the new pen after the base.
  std::vector<PictureRecord> expected = canvas_.Pictures().opaqueBase.Records();
  expected.emplace_back(PenRecord{kBlue});
  EXPECT_EQ(canvas_.Pictures().pictureSlot[1 - toggleBefore].Records(), expected);
  EXPECT_EQ(NonEmptySlots(), 1);
}

TEST_F(CanvasTest, LinesDrawnWhileSuspendedShowOnlyAfterTheNextReplay) {
  const PixelCanvas screenBefore = screen_;
  canvas_.SuspendScreen();
  canvas_.CanvasMoveTo(0, 0);
  canvas_.CanvasLineTo(119, 89);
  EXPECT_TRUE(screen_ == screenBefore);
  canvas_.ResumeScreen();
  canvas_.RefreshPicture(ScreenRefresh::kOverIt);
  // The pixel (50, 37) is on the diagonal from (0, 0) to (119, 89), as 50 * 89 / 119 is about
  // 37.4. It turns black only if the recording took the line while the screen did not.
  EXPECT_EQ(screenBefore.PixelAt(50, 37), kWhite);
  EXPECT_EQ(screen_.PixelAt(50, 37), kBlack);
}

TEST(Canvas, ReplayingAnEmptyBaseDrawsNothing) {
  PixelCanvas screen(kSize);
  CursorLog cursors;
  Canvas canvas(screen, cursors);
  canvas.ReplayBasePicture();
  EXPECT_TRUE(screen == PixelCanvas(kSize));
  canvas.RefreshPicture(ScreenRefresh::kOverIt);
  EXPECT_TRUE(screen == PixelCanvas(kSize));
  // A replay and a refresh of nothing must not leave a record behind, so both slots are still
  // empty once the picture is closed.
  canvas.EndRecording();
  EXPECT_TRUE(canvas.Pictures().pictureSlot[0].Empty());
  EXPECT_TRUE(canvas.Pictures().pictureSlot[1].Empty());
}

TEST_F(CanvasTest, CaptionGoesIntoTheRecordingOnly) {
  const PixelCanvas screenBefore = screen_;
  canvas_.DrawCaption({.formulaText = "x*y", .sideX = 1, .sideY = 1, .clientH = 90});
  EXPECT_TRUE(screen_ == screenBefore);
  const std::vector<PictureRecord> records = CurrentPicture().Records();
  ASSERT_GE(records.size(), 3u);
  const auto* last = std::get_if<TextRecord>(&records.back());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->x, 20);
  EXPECT_EQ(last->y, 90 - 23);
  EXPECT_NE(screen_, screenBefore);  // the refresh replayed it
}

TEST_F(CanvasTest, AsADrawingContextItDrawsOnBothAndSelectPenIsSetPenColor) {
  DrawingContext& target = canvas_;
  const std::uint8_t toggleBefore = canvas_.Pictures().slotToggle;
  target.SelectPen(kBlue);
  // Comes after SelectPen, which like SetPenColor puts the screen back to CopyPen and would undo
  // the xor.
  target.SetMode(DrawMode::XorPen);
  target.MoveTo(0, 50);
  target.LineTo(50, 50);
  EXPECT_EQ(canvas_.Pictures().slotToggle, 1 - toggleBefore);
  EXPECT_EQ(screen_.PixelAt(10, 50), kBlue ^ kWhite);
  canvas_.EndRecording();
  const std::vector<PictureRecord> records = canvas_.Pictures().pictureSlot[canvas_.Pictures().slotToggle].Records();
  const std::vector<PictureRecord> tail(records.end() - 4, records.end());
  EXPECT_EQ(tail, (std::vector<PictureRecord>{PenRecord{kBlue}, ModeRecord{DrawMode::XorPen},
                                              MoveRecord{PicturePoint::AtPixel(0, 50)},
                                              LineRecord{PicturePoint::AtPixel(50, 50)}}));
}

TEST_F(CanvasTest, ClearingTouchesTheScreenOnly) {
  canvas_.ClearPictureArea(canvas_.ClientArea());
  EXPECT_EQ(screen_.PixelAt(50, 15), kWhite);
  EXPECT_EQ(screen_.PixelAt(0, 0), kBlack);  // the border, in the pen
  // Equal records mean that neither the clearing nor its border went into the picture.
  EXPECT_EQ(CurrentPicture().Records(), canvas_.Pictures().opaqueBase.Records());
}

}  // namespace
}  // namespace tremolas
