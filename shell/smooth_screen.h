#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "picture/cairo_drawing.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"
#include "picture/smooth_render.h"
#include "platform/screen_view.h"
#include "shell/canvas.h"
#include "shell/program_state.h"

namespace tremolas {

// The screen as the window shows it with smooth lines chosen: each pixel the
// recorded picture gave the screen comes from the picture drawn anti-aliased,
// every other pixel (what is drawn on the screen only, such as the rubber
// band) is the screen's own, at the screen's device pixel ratio. With exact
// lines, with no recording open, and where memory runs out, the screen itself.
//
// The picture is drawn through `render` (RenderSmoothPicture, as the program
// has it) once for each
// picture: a repaint, which replays the same picture into a new recording,
// draws nothing again.
class SmoothScreen final : public ScreenView {
 public:
  using Renderer = std::function<std::optional<PixelCanvas>(const Picture&, ClientSize, std::int32_t scale,
                                                            std::int32_t pixelRatio)>;

  SmoothScreen(const Canvas& canvas, const ProgramState& state, Renderer render = RenderSmoothPictureIfAvailable)
      : canvas_(canvas), state_(state), render_(std::move(render)) {}

  [[nodiscard]] const PixelCanvas& Shown(const PixelCanvas& screen) override;

 private:
  // The screen's own pixels with the picture's taken from the smooth one.
  const PixelCanvas& Blended(const PixelCanvas& screen);
  // The exact and the smooth picture, drawn again when the picture changed.
  void DrawPictures(const PixelCanvas& screen);

  const Canvas& canvas_;
  const ProgramState& state_;
  Renderer render_;
  std::optional<std::uint64_t> drawnChanges_;  // the recording's changes when last looked at
  std::optional<Picture> drawn_;
  PixelCanvas exact_{ClientSize{}};
  PixelCanvas smooth_{ClientSize{}};
  PixelCanvas shown_{ClientSize{}};
};

}  // namespace tremolas
