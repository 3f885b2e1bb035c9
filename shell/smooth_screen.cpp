#include "shell/smooth_screen.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "picture/combining_lines.h"
#include "picture/smooth_footprint.h"
#include "surface/available_processors.h"

namespace tremolas {
namespace {

// Showing the pixels is bound by the memory's speed, which a few workers
// use up; below some pixels it is not worth waking them.
constexpr unsigned kMostWorkers = 4;
constexpr std::int64_t kPixelsPerPart = 65536;

// The smooth picture is drawn in at most so many bands of rows at once.
constexpr std::size_t kMostBands = 3;

std::int64_t Area(const PixelBox& box) { return std::int64_t{box.right - box.left} * (box.bottom - box.top); }

// Where each of at most `parts` runs of boxes of about equal area ends,
// each part ending with a row of tiles; none without boxes.
std::vector<std::size_t> PartEnds(std::span<const PixelBox> boxes, std::int64_t area, std::size_t parts) {
  std::vector<std::size_t> ends;
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    sum += Area(boxes[i]);
    const bool rowEnds = i + 1 == boxes.size() || boxes[i + 1].top != boxes[i].top;
    if (rowEnds && sum * static_cast<std::int64_t>(parts) >= area * static_cast<std::int64_t>(ends.size() + 1)) {
      ends.push_back(i + 1);
    }
  }
  if (!boxes.empty() && (ends.empty() || ends.back() != boxes.size())) ends.push_back(boxes.size());
  return ends;
}

}  // namespace

SmoothScreen::SmoothScreen(const Canvas& canvas, const ProgramState& state, Painter paint)
    : canvas_(canvas),
      state_(state),
      paint_(std::move(paint)),
      workers_(std::min(AvailableProcessors(), kMostWorkers), std::chrono::nanoseconds{0}) {}

const PixelCanvas& SmoothScreen::Shown(const PixelCanvas& screen) {
  const ClientSize size = screen.Size();
  if (state_.lineDrawing != LineDrawing::kSmooth || !canvas_.RecordingOpen() || size.width <= 0 || size.height <= 0) {
    return screen;
  }
  try {
    return Blended(screen);
  } catch (const std::bad_alloc&) {
    // Painting cannot stop to say so: the exact pixels are shown instead.
    Forget();
    return screen;
  }
}

void SmoothScreen::Forget() {
  drawnChanges_.reset();
  drawn_.reset();
  screenSeen_ = nullptr;
  exact_.Resize({});
  smooth_.Resize({});
  shown_.Resize({});
}

void SmoothScreen::Fit(const PixelCanvas& screen) {
  const ClientSize size = screen.Size();
  const std::int32_t ratio = screen.PixelRatio();
  if (shown_.Size() == size && shown_.PixelRatio() == ratio) return;
  Forget();
  for (PixelCanvas* canvas : {&exact_, &smooth_, &shown_}) {
    canvas->Resize(size);
    canvas->SetPixelRatio(ratio);
  }
  exactFrom_ = exact_.Changes().Now();
  smoothDrawn_ = false;
  footprint_.Resize(size);
  footprintFrom_ = 0;
  damage_.Resize(size);
}

const PixelCanvas& SmoothScreen::Blended(const PixelCanvas& screen) {
  Fit(screen);
  const TileChanges::Stamp from = damage_.Now();
  if (screenSeen_ == &screen) {
    damage_.MarkChangedIn(screen.Changes(), screenSeenAt_);
  } else {
    damage_.MarkAll();
  }
  screenSeen_ = &screen;
  screenSeenAt_ = screen.Changes().Now();
  DrawPictures(screen.Size(), screen.PixelRatio());
  ShowDamage(screen, from);
  return shown_;
}

void SmoothScreen::DrawPictures(ClientSize size, std::int32_t pixelRatio) {
  if (drawnChanges_ == canvas_.RecordingChanges()) return;
  drawnChanges_ = canvas_.RecordingChanges();
  const Picture picture = canvas_.PictureSoFar().value_or(Picture{});
  if (drawn_ && picture.SameAs(*drawn_)) return;
  drawn_.reset();

  // The smooth picture again over the tiles the last one or this one
  // reaches, or everywhere when the last was not drawn smooth: in bands of
  // rows of about equal area at once, the exact picture meanwhile.
  const TileChanges::Stamp lastFrom = smoothDrawn_ ? footprintFrom_ : 0;
  footprintFrom_ = footprint_.Now();
  MarkSmoothFootprint(picture, 1, pixelRatio, footprint_);
  boxes_.clear();
  std::int64_t area = 0;
  footprint_.ForEachRunChangedAfter(lastFrom, [&](const PixelBox& box) {
    boxes_.push_back(box);
    area += Area(box);
  });
  const std::span<std::uint8_t> pixels = smooth_.PixelsToWrite(boxes_);
  const std::size_t bands = std::clamp<std::size_t>(workers_.size() - 1, 1, kMostBands);
  const std::vector<std::size_t> ends = PartEnds(boxes_, area, bands);
  std::vector<char> painted(ends.size(), 0);
  smoothDrawn_ = false;
  workers_.Run(ends.size() + 1, [&](std::size_t part, unsigned) {
    if (part == ends.size()) {
      DrawExact(picture);
      return;
    }
    const std::size_t first = part == 0 ? 0 : ends[part - 1];
    const std::span<const PixelBox> band = std::span(boxes_).subspan(first, ends[part] - first);
    // Each box is a run of tiles within one row of tiles.
    const std::int32_t top = part == 0 ? 0 : band.empty() ? size.height : band.front().top;
    const std::int32_t bottom = part + 1 == ends.size() ? size.height : boxes_[ends[part]].top;
    painted[part] = paint_(picture, size, 1, pixelRatio, pixels, size, band, top, bottom) ? 1 : 0;
  });
  smoothDrawn_ = std::all_of(painted.begin(), painted.end(), [](char p) { return p != 0; });
  if (smoothDrawn_) CombineExactLines(picture, 1, smooth_);
  damage_.MarkChangedIn(footprint_, lastFrom);
  drawn_ = picture;
}

void SmoothScreen::DrawExact(const Picture& picture) {
  std::vector<PixelBox> last;
  exact_.Changes().ForEachRunChangedAfter(exactFrom_, [&last](const PixelBox& box) { last.push_back(box); });
  std::uint8_t* pixels = exact_.PixelsToWrite(last).data();
  const auto width = static_cast<std::size_t>(exact_.Size().width);
  for (const PixelBox& box : last) {
    for (std::int32_t y = box.top; y < box.bottom; ++y) {
      const std::size_t first = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(box.left);
      std::memset(pixels + first * PixelCanvas::kBytesPerPixel, 0xFF,
                  static_cast<std::size_t>(box.right - box.left) * PixelCanvas::kBytesPerPixel);
    }
  }
  exactFrom_ = exact_.Changes().Now();
  exact_.ResetAttributes();
  picture.PlayOnto(exact_);
}

void SmoothScreen::ShowDamage(const PixelCanvas& screen, TileChanges::Stamp from) {
  boxes_.clear();
  std::int64_t area = 0;
  damage_.ForEachRunChangedAfter(from, [&](const PixelBox& box) {
    boxes_.push_back(box);
    area += Area(box);
  });
  if (boxes_.empty()) return;
  std::uint8_t* shown = shown_.PixelsToWrite(boxes_).data();
  // Parts of about equal area, each a run of boxes.
  const std::size_t parts =
      std::clamp<std::size_t>(static_cast<std::size_t>(area / kPixelsPerPart), 1, workers_.size());
  const std::vector<std::size_t> ends = PartEnds(boxes_, area, parts);
  workers_.Run(ends.size(), [&](std::size_t part, unsigned) {
    const std::size_t first = part == 0 ? 0 : ends[part - 1];
    Show(screen, std::span(boxes_).subspan(first, ends[part] - first), shown);
  });
}

void SmoothScreen::Show(const PixelCanvas& screen, std::span<const PixelBox> boxes, std::uint8_t* shown) const {
  const std::uint8_t* own = screen.Bgrx().data();
  const std::uint8_t* exact = exact_.Bgrx().data();
  // Without the smooth picture, the exact one in its place.
  const std::uint8_t* smooth = smoothDrawn_ ? smooth_.Bgrx().data() : exact;
  // Whole pixels as 32-bit words; the smooth picture's fourth byte is taken as 255.
  constexpr std::uint32_t kOpaque = 0xFF000000U;
  const auto width = static_cast<std::size_t>(screen.Size().width);
  for (const PixelBox& box : boxes) {
    for (std::int32_t y = box.top; y < box.bottom; ++y) {
      const std::size_t first =
          (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(box.left)) * PixelCanvas::kBytesPerPixel;
      const std::size_t end = first + static_cast<std::size_t>(box.right - box.left) * PixelCanvas::kBytesPerPixel;
      for (std::size_t i = first; i < end; i += PixelCanvas::kBytesPerPixel) {
        std::uint32_t o;
        std::uint32_t e;
        std::uint32_t s;
        std::memcpy(&o, own + i, sizeof o);
        std::memcpy(&e, exact + i, sizeof e);
        std::memcpy(&s, smooth + i, sizeof s);
        const std::uint32_t pixel = o == e ? (s | kOpaque) : o;
        std::memcpy(shown + i, &pixel, sizeof pixel);
      }
    }
  }
}

}  // namespace tremolas
