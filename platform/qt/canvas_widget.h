#pragma once

#include <QWidget>
#include <functional>

#include "picture/pixel_canvas.h"
#include "picture/tile_changes.h"
#include "platform/screen_view.h"
#include "platform/window_message.h"

namespace tremolas {

// The main window's client area: shows the screen canvas, one canvas pixel
// to one device pixel, and turns mouse input and new sizes into messages.
class CanvasWidget final : public QWidget {
 public:
  using Poster = std::function<void(const WindowMessage&)>;

  CanvasWidget(const PixelCanvas& screen, Poster post, QWidget* parent);

  // The size in device pixels.
  [[nodiscard]] ClientSize DeviceSize() const;
  // Device pixels to a pixel of the drawing: the device pixel ratio, whole.
  [[nodiscard]] std::int32_t PixelRatio() const;
  // A position of this widget, or of the screen, in device pixels.
  [[nodiscard]] PixelPoint ToDevice(QPointF logical) const;
  // Shows `view`'s pixels for the screen, or the screen itself with none.
  void SetView(ScreenView* view);
  // Asks to paint what the shown pixels changed since it last asked: the
  // tiles they changed in, or all of it when they are other pixels.
  void ShowChanges();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PostMouse(MessageKind kind, QMouseEvent* event);

  const PixelCanvas& screen_;
  ScreenView* view_ = nullptr;
  // The pixels shown when a paint was last asked for, and their changes then.
  const PixelCanvas* asked_ = nullptr;
  ClientSize askedSize_;
  TileChanges::Stamp askedAt_ = 0;
  Poster post_;
  int wheelEighths_ = 0;          // of a degree, turned and not yet a whole notch
  bool rightButtonPans_ = false;  // the right button was pressed with Shift
};

}  // namespace tremolas
