/*
 * Builds the smooth view by comparing the screen with an exact drawing of the recorded picture: a
 * pixel equal in all its bytes is taken from the smooth drawing, any other from the screen. Shown
 * decides whether to blend, and Blended first has DrawPictures bring both drawings up to date.
 */
#include "shell/smooth_screen.h"

#include <cstddef>
#include <new>
#include <span>
#include <vector>

namespace tremolas {

void SmoothScreen::DrawPictures(const PixelCanvas& screen) {
  const ClientSize size = screen.Size();
  const bool sameCanvas = exact_.Size() == size && exact_.PixelRatio() == screen.PixelRatio();
  if (sameCanvas && drawnChanges_ == canvas_.RecordingChanges()) return;
  drawnChanges_ = canvas_.RecordingChanges();
  const Picture picture = canvas_.PictureSoFar().value_or(Picture{});
  // A new recording of the same picture changes the count but not the picture. The count was noted
  // above, so the next call leaves at the first test.
  if (sameCanvas && drawn_ && picture.SameAs(*drawn_)) return;
  exact_ = PixelCanvas(size);
  exact_.SetPixelRatio(screen.PixelRatio());
  picture.PlayOnto(exact_);
  smooth_ = render_(picture, size, 1, screen.PixelRatio()).value_or(exact_);
  drawn_ = picture;
}

const PixelCanvas& SmoothScreen::Shown(const PixelCanvas& screen) {
  const ClientSize size = screen.Size();
  if (state_.lineDrawing != LineDrawing::kSmooth || !canvas_.RecordingOpen() || size.width <= 0 || size.height <= 0) {
    return screen;
  }
  try {
    return Blended(screen);
  } catch (const std::bad_alloc&) {
    // Painting cannot stop to say so: the exact pixels are shown instead.
    drawnChanges_.reset();
    // Memory may have run out between the two drawings; with both records forgotten, the next call
    // draws both again.
    drawn_.reset();
    return screen;
  }
}

const PixelCanvas& SmoothScreen::Blended(const PixelCanvas& screen) {
  const ClientSize size = screen.Size();
  DrawPictures(screen);
  const std::span<const std::uint8_t> own = screen.Bgrx();
  const std::span<const std::uint8_t> exact = exact_.Bgrx();
  const std::span<const std::uint8_t> smooth = smooth_.Bgrx();
  std::vector<std::uint8_t> shown(own.begin(), own.end());
  constexpr std::size_t kStep = PixelCanvas::kBytesPerPixel;
  for (std::size_t i = 0; i < shown.size(); i += kStep) {
    bool fromPicture = true;
    for (std::size_t b = 0; b < kStep; ++b) fromPicture = fromPicture && own[i + b] == exact[i + b];
    if (fromPicture) {
      for (std::size_t b = 0; b < kStep; ++b) shown[i + b] = smooth[i + b];
    }
  }
  if (shown_.Size() != size) shown_ = PixelCanvas(size);
  shown_.SetPixelRatio(screen.PixelRatio());
  shown_.SetPixels(shown);
  return shown_;
}

}  // namespace tremolas
