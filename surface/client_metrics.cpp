#include "surface/client_metrics.h"

namespace tremolas {

namespace {
// The frame keeps a twentieth of the client area free on each side and room
// for the caption at the bottom.
constexpr std::int32_t kMarginDivisor = 20;
constexpr std::int32_t kCaptionRoom = 20;
}  // namespace

ClientMetrics ClientMetrics::FromClientRect(const ClientRect& rect, std::int32_t pixelRatio) {
  ClientMetrics m;
  m.clientRect = rect;
  m.pixelRatio = pixelRatio;
  m.clientW = std::int32_t{rect.right} - rect.left - 1;
  m.clientH = std::int32_t{rect.bottom} - rect.top;
  m.frameLeft = m.clientW / kMarginDivisor;
  m.frameRight = m.clientW - m.frameLeft;
  m.frameTop = m.clientH / kMarginDivisor;
  m.frameBottom = std::int32_t{rect.bottom} - m.frameTop - kCaptionRoom * pixelRatio;
  return m;
}

}  // namespace tremolas
