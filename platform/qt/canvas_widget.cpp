/*
 * Shows a pixel canvas in a Qt widget and turns Qt's resize, mouse, wheel and key events into
 * window messages for the poster it was given. Positions and sizes leave here in device pixels,
 * that is, Qt's logical ones times the device pixel ratio. Drawing takes two steps: ShowChanges
 * asks Qt to repaint the tiles changed since its last request, and paintEvent later draws from the
 * canvas as it then stands. Both take the view's canvas when a view is set, and the screen
 * otherwise.
 */
#include "platform/qt/canvas_widget.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tremolas {
namespace {

std::int16_t ToInt16(double v) {
  // Clamped before the cast, since a value outside 16 bits would not survive it: 40000 becomes
  // 32767. Halves round away from zero, so 2.5 gives 3.
  return static_cast<std::int16_t>(std::clamp<double>(std::lround(v), std::numeric_limits<std::int16_t>::min(),
                                                      std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

CanvasWidget::CanvasWidget(const PixelCanvas& screen, Poster post, QWidget* parent)
    : QWidget(parent), screen_(screen), post_(std::move(post)) {
  setObjectName("tremolas-canvas");
  // Without tracking, Qt reports mouse moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background, so paintEvent has to fill every pixel it is asked for.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ClientSize CanvasWidget::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  return {static_cast<std::int32_t>(std::lround(width() * ratio)),
          static_cast<std::int32_t>(std::lround(height() * ratio))};
}

std::int32_t CanvasWidget::PixelRatio() const {
  // Rounded to nearest, halves to even, as every real that becomes a whole number.
  return std::max(1, static_cast<int>(std::rint(devicePixelRatioF())));
}

PixelPoint CanvasWidget::ToDevice(QPointF logical) const {
  const qreal ratio = devicePixelRatioF();
  return {ToInt16(logical.x() * ratio), ToInt16(logical.y() * ratio)};
}

void CanvasWidget::SetView(ScreenView* view) {
  view_ = view;
  update();
}

void CanvasWidget::ShowChanges() {
  const PixelCanvas& shown = view_ ? view_->Shown(screen_) : screen_;
  const TileChanges& changes = shown.Changes();
  // Tiles are whole widget pixels only at a ratio that divides their sides.
  const qreal ratio = devicePixelRatioF();
  const int whole = static_cast<int>(ratio);
  // The comparison with the ratio must stay first: at a ratio of 0.5 whole is 0, and the
  // remainders would divide by zero. At 1.5 whole is 1, the test fails and the whole widget is
  // repainted.
  const bool tilesAreWhole =
      whole == ratio && TileChanges::kTileWidth % whole == 0 && TileChanges::kTileHeight % whole == 0;
  // askedAt_ means something only for the same canvas at the same size; after a switch of view or
  // a resize everything is repainted.
  if (&shown != asked_ || shown.Size() != askedSize_ || changes.Size() != shown.Size() || !tilesAreWhole) {
    update();
  } else {
    // Runs of tiles, row by row, left to right: the bands QRegion is made of.
    std::vector<QRect> rects;
    changes.ForEachRunChangedAfter(askedAt_, [&](const PixelBox& box) {
      // Sizes round up so that a box cut off by the canvas edge is covered: at ratio 2, left 64
      // and right 101 give x 32 and width 19.
      rects.emplace_back(box.left / whole, box.top / whole, (box.right - box.left + whole - 1) / whole,
                         (box.bottom - box.top + whole - 1) / whole);
    });
    if (!rects.empty()) {
      QRegion region;
      region.setRects(rects.data(), static_cast<int>(rects.size()));
      update(region);
    }
  }
  // Noted at the request, not at the painting. Qt joins the regions of pending updates, so changes
  // asked for earlier are not lost when painting comes late.
  asked_ = &shown;
  askedSize_ = shown.Size();
  askedAt_ = changes.Now();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const PixelCanvas& shown = view_ ? view_->Shown(screen_) : screen_;
  const ClientSize size = shown.Size();
  const qreal ratio = devicePixelRatioF();
  // The canvas' own pixels, not copied; the widget is white where the canvas does not reach.
  const QRect covered(0, 0, static_cast<int>(std::floor(size.width / ratio)),
                      static_cast<int>(std::floor(size.height / ratio)));
  // The covered area is rounded down, so a widget pixel the canvas only partly reaches is whitened
  // first and then drawn over: 101 pixels at ratio 2 cover 50 columns. This comes before the
  // return below so that an empty canvas leaves a white widget.
  for (const QRect& uncovered : event->region().subtracted(covered)) painter.fillRect(uncovered, Qt::white);
  if (size.width <= 0 || size.height <= 0) return;
  // Format_RGB32 is the canvas' byte order on a little-endian machine, and
  // what the screen takes without a conversion.
  static_assert(std::endian::native == std::endian::little);
  // The image only refers to the canvas' memory, which must stay in place until drawImage is done.
  QImage image(shown.Bgrx().data(), size.width, size.height,
               static_cast<qsizetype>(size.width) * PixelCanvas::kBytesPerPixel, QImage::Format_RGB32);
  // Makes one canvas pixel one device pixel; otherwise a ratio of 2 would draw the picture at
  // twice its size.
  image.setDevicePixelRatio(ratio);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPointF(0, 0), image);
}

void CanvasWidget::resizeEvent(QResizeEvent*) { post_(WindowMessage::Size(DeviceSize())); }

void CanvasWidget::PostMouse(MessageKind kind, QMouseEvent* event) {
  post_(WindowMessage::Mouse(kind, ToDevice(event->globalPosition()), ToDevice(event->position())));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) { PostMouse(MessageKind::kMouseMove, event); }

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  switch (event->button()) {
    case Qt::LeftButton: PostMouse(MessageKind::kButtonDown, event); break;
    case Qt::RightButton:
      // The right button with Shift moves the picture, as the middle one does, until it is released.
      rightButtonPans_ = event->modifiers().testFlag(Qt::ShiftModifier);
      PostMouse(rightButtonPans_ ? MessageKind::kMiddleButtonDown : MessageKind::kRightButtonDown, event);
      break;
    case Qt::MiddleButton: PostMouse(MessageKind::kMiddleButtonDown, event); break;
    default: break;
  }
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  switch (event->button()) {
    case Qt::LeftButton: PostMouse(MessageKind::kButtonUp, event); break;
    case Qt::RightButton:
      // Goes by the flag set at the press, not by Shift now, so that the release matches its press
      // even if Shift was let go in between.
      PostMouse(rightButtonPans_ ? MessageKind::kMiddleButtonUp : MessageKind::kRightButtonUp, event);
      break;
    case Qt::MiddleButton: PostMouse(MessageKind::kMiddleButtonUp, event); break;
    default: break;
  }
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  constexpr int kEighthsPerNotch = 120;
  // Fine wheels and touchpads send less than a notch at a time, so the rest is carried over: three
  // steps of 50 make 150, which posts one notch and keeps 30. Division truncates towards zero, so
  // -150 likewise gives -1 and keeps -30.
  wheelEighths_ += event->angleDelta().y();
  const int notches = wheelEighths_ / kEighthsPerNotch;
  wheelEighths_ -= notches * kEighthsPerNotch;
  if (notches == 0) return;
  const MessageKind kind =
      event->modifiers().testFlag(Qt::ControlModifier) ? MessageKind::kControlWheel : MessageKind::kWheel;
  post_(WindowMessage::Wheel(notches, ToDevice(event->globalPosition()), kind));
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  std::optional<ViewKey> key;
  // Matters for T alone; the other keys work with any modifier. Shift is not tested, so Shift+T
  // counts as plain.
  const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
  switch (event->key()) {
    case Qt::Key_Left: key = ViewKey::kLeft; break;
    case Qt::Key_Right: key = ViewKey::kRight; break;
    case Qt::Key_Up: key = ViewKey::kUp; break;
    case Qt::Key_Down: key = ViewKey::kDown; break;
    // "=" is "+" without Shift on many keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal: key = ViewKey::kMagnify; break;
    case Qt::Key_Minus: key = ViewKey::kReduce; break;
    case Qt::Key_Home: key = ViewKey::kHome; break;
    case Qt::Key_T:
      if (plain) key = ViewKey::kFromAbove;
      break;
    default: break;
  }
  if (key) {
    post_(WindowMessage::Key(*key));
  } else {
    // The base class leaves the event unaccepted, so Qt offers the key to the parent widget.
    QWidget::keyPressEvent(event);
  }
}

}  // namespace tremolas
