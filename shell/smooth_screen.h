#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "picture/cairo_drawing.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"
#include "picture/tile_changes.h"
#include "platform/screen_view.h"
#include "shell/canvas.h"
#include "shell/program_state.h"
#include "surface/worker_pool.h"

namespace tremolas {

// The screen as the window shows it with smooth lines chosen: each pixel the
// recorded picture gave the screen comes from the picture drawn anti-aliased,
// every other pixel (what is drawn on the screen only, such as the rubber
// band) is the screen's own, at the screen's device pixel ratio. With exact
// lines, with no recording open, and where memory runs out, the screen itself.
//
// Its canvases are kept from one call to the next, and only what changed is
// done again: the picture is drawn exactly and smooth, through `paint`
// (PaintSmoothLines, as the program has it), once for each picture, and
// then only over the tiles its previous picture or it reaches; a repaint,
// which replays the same picture into a new recording, draws nothing again.
// Pixels are shown anew only in the tiles where the screen or the picture
// changed.
class SmoothScreen final : public ScreenView {
 public:
  // Paints the smooth picture's lines through cairo onto some rows of the
  // canvas's pixels: PaintSmoothLines.
  using Painter = std::function<bool(const Picture&, ClientSize client, std::int32_t scale, std::int32_t pixelRatio,
                                     std::span<std::uint8_t> pixels, ClientSize drawn,
                                     std::span<const PixelBox> repaint, std::int32_t top, std::int32_t bottom)>;

  SmoothScreen(const Canvas& canvas, const ProgramState& state, Painter paint = PaintSmoothLinesIfAvailable);

  [[nodiscard]] const PixelCanvas& Shown(const PixelCanvas& screen) override;

 private:
  // The screen's own pixels with the picture's taken from the smooth one.
  const PixelCanvas& Blended(const PixelCanvas& screen);
  // The kept canvases sized and scaled as the screen; everything counts as
  // changed when they were not.
  void Fit(const PixelCanvas& screen);
  // The exact and the smooth picture, drawn again when the picture changed,
  // with the tiles they changed marked in damage_.
  void DrawPictures(ClientSize size, std::int32_t pixelRatio);
  // The exact picture on white where the last one was drawn.
  void DrawExact(const Picture& picture);
  // Sets the shown pixels of the tiles damaged after `from`.
  void ShowDamage(const PixelCanvas& screen, TileChanges::Stamp from);
  // Sets the shown pixels of `boxes`.
  void Show(const PixelCanvas& screen, std::span<const PixelBox> boxes, std::uint8_t* shown) const;
  // Everything is drawn and shown again at the next call.
  void Forget();

  const Canvas& canvas_;
  const ProgramState& state_;
  Painter paint_;
  std::optional<std::uint64_t> drawnChanges_;  // the recording's changes when last looked at
  std::optional<Picture> drawn_;
  PixelCanvas exact_{ClientSize{}};
  TileChanges::Stamp exactFrom_ = 0;  // exact_ has changed after it only where the picture is drawn
  PixelCanvas smooth_{ClientSize{}};
  bool smoothDrawn_ = false;  // whether smooth_ holds the smooth picture (else the exact one stands for it)
  PixelCanvas shown_{ClientSize{}};
  // Where the drawn picture's smooth lines reach: the tiles marked after
  // footprintFrom_.
  TileChanges footprint_;
  TileChanges::Stamp footprintFrom_ = 0;
  // Where shown_ is no longer what the screen and the pictures make.
  TileChanges damage_;
  // The screen last shown, and its changes' stamp then.
  const PixelCanvas* screenSeen_ = nullptr;
  TileChanges::Stamp screenSeenAt_ = 0;
  std::vector<PixelBox> boxes_;  // kept for its room
  // The exact picture and parts of the smooth one are drawn side by side,
  // and the pixels shown in parts at once.
  WorkerPool workers_;
};

}  // namespace tremolas
