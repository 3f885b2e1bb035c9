#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include "resources/dialog_resources.h"

namespace tremolas {

// A control's place in pixels, `unit` being the size of one dialog unit.
inline QRect Place(const DialogUnits& units, QPointF unit) {
  return QRectF(units.x * unit.x(), units.y * unit.y(), units.width * unit.x(), units.height * unit.y())
      .toAlignedRect();
}

// How a static text of this kind sits across its control.
inline Qt::Alignment TextAlignment(ControlKind kind) {
  switch (kind) {
    case ControlKind::kCentredText: return Qt::AlignHCenter;
    case ControlKind::kRightText: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

}  // namespace tremolas
