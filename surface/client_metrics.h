#pragma once

#include <cstdint>

namespace tremolas {

// The main window's client rectangle in client pixels.
struct ClientRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
};

// The client area and the frame into which the picture is fitted.
struct ClientMetrics {
  ClientRect clientRect;
  std::int32_t clientW = 0;  // width - 1: the last column
  std::int32_t clientH = 0;
  std::int32_t frameLeft = 0;
  std::int32_t frameRight = 0;
  std::int32_t frameTop = 0;
  std::int32_t frameBottom = 0;
  std::int32_t pixelRatio = 1;  // the screen's device pixels to a pixel of the drawing, across

  // The room kept for the caption is in pixels of the ratio.
  static ClientMetrics FromClientRect(const ClientRect& rect, std::int32_t pixelRatio = 1);

  // Width in pixels of the picture frame.
  std::int32_t frameWidth() const { return frameRight - frameLeft; }
};

}  // namespace tremolas
