#pragma once

#include <cstdint>

namespace tremolas {

// A rectangle of client pixels; right and bottom lie just outside it.
struct ClientRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  bool operator==(const ClientRect&) const = default;
};

// The size of the client area in pixels.
struct ClientSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const ClientSize&) const = default;
};

}  // namespace tremolas
