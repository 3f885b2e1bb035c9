#pragma once

#include <cstdint>

namespace tremolas {

// The main window's menu, its items addressed by command id. An id that
// names no item is ignored.
class MenuDisplay {
 public:
  virtual ~MenuDisplay() = default;
  // A disabled item cannot be chosen.
  virtual void EnableMenuItem(std::int16_t id, bool enabled) = 0;
  virtual void CheckMenuItem(std::int16_t id, bool checked) = 0;
};

}  // namespace tremolas
