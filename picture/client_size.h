#pragma once

#include <cstdint>

namespace tremolas {

// The size of the client area in pixels.
struct ClientSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const ClientSize&) const = default;
};

}  // namespace tremolas
