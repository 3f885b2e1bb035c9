#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>
#include <map>

#include "platform/readout_window.h"

class QLabel;

namespace tremolas {

// The curvature readout on Qt: a frameless popup over the main window, laid
// out from the "CURVAT" resource, that never takes the focus or the mouse
// from the window under the held button.
class ReadoutPopup final : public ReadoutWindow {
 public:
  // `owner` gives the main window's widget, or null while there is none.
  explicit ReadoutPopup(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}
  ~ReadoutPopup() override;

  // `topLeft` is in device pixels of the screen and `size` in pixels of a
  // screen of ordinary density, which the popup scales to stay legible.
  void Open(PixelPoint topLeft, ClientSize size) override;
  void SetItemText(std::int16_t id, std::string_view text) override;
  void Close() override;

 private:
  std::function<QWidget*()> owner_;
  QPointer<QFrame> popup_;
  std::map<std::int16_t, QLabel*> items_;  // owned by the popup
};

}  // namespace tremolas
