#include "platform/qt/readout_popup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_text.h"
#include "resources/dialog_resources.h"

namespace tremolas {

ReadoutPopup::~ReadoutPopup() { Close(); }

void ReadoutPopup::Open(PixelPoint topLeft, ClientSize size) {
  Close();
  QWidget* owner = owner_();
  const DialogResource& resource = ReadoutDialogResource();
  popup_ = new QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  popup_->setObjectName(ToQString(resource.name));
  popup_->setAttribute(Qt::WA_ShowWithoutActivating);
  popup_->setAttribute(Qt::WA_TransparentForMouseEvents);
  popup_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  popup_->setLineWidth(2);
  popup_->setAutoFillBackground(true);
  QFont font(ToQString(resource.fontFamily));
  font.setPointSize(resource.fontPoints);
  popup_->setFont(font);

  // The template's units stretched over the window's size.
  const QPointF unit(static_cast<qreal>(size.width) / resource.place.width,
                     static_cast<qreal>(size.height) / resource.place.height);
  for (const ControlResource& control : resource.controls) {
    auto* label = new QLabel(ToQString(control.text), popup_);
    label->setAlignment(TextAlignment(control.kind) | Qt::AlignVCenter);
    label->setObjectName(QString::number(control.id));
    // A text a little taller than its field still shows whole.
    QRect place = Place(control.place, unit);
    place.setHeight(std::max(place.height(), label->fontMetrics().height()));
    label->setGeometry(place);
    items_[control.id] = label;
  }

  // The placement comes in device pixels; Qt places windows in its own.
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const qreal ratio = screen ? screen->devicePixelRatio() : 1;
  QPoint place(qRound(topLeft.x / ratio), qRound(topLeft.y / ratio));
  popup_->resize(size.width, size.height);
  if (screen) {
    // Kept inside the main window (or the screen) where a high density
    // would leave it partly outside.
    const QRect room = owner ? owner->window()->geometry() : screen->geometry();
    place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width)));
    place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height)));
  }
  popup_->move(place);
  popup_->show();
}

void ReadoutPopup::SetItemText(std::int16_t id, std::string_view text) {
  const auto item = items_.find(id);
  if (popup_ && item != items_.end()) item->second->setText(ToQString(text));
}

void ReadoutPopup::Close() {
  items_.clear();
  delete popup_;
}

}  // namespace tremolas
