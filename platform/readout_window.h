#pragma once

#include <cstdint>
#include <string_view>

#include "picture/client_size.h"
#include "picture/pixel_point.h"

namespace tremolas {

// The small window of the curvature readout ("CURVAT"): static texts by id,
// shown over the main window while the button is held.
class ReadoutWindow {
 public:
  virtual ~ReadoutWindow() = default;
  // Creates the window with its top-left corner at `topLeft` (screen pixels),
  // sized and shown at once, its texts empty.
  virtual void Open(PixelPoint topLeft, ClientSize size) = 0;
  virtual void SetItemText(std::int16_t id, std::string_view text) = 0;
  // Hides and destroys the window.
  virtual void Close() = 0;
};

// Where no readout window can be shown.
class NoReadoutWindow final : public ReadoutWindow {
 public:
  void Open(PixelPoint, ClientSize) override {}
  void SetItemText(std::int16_t, std::string_view) override {}
  void Close() override {}
};

}  // namespace tremolas
