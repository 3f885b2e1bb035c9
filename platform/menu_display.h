#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tremolas {

// The main window's menu, its items addressed by command id. An id that
// names no item is ignored.
class MenuDisplay {
 public:
  virtual ~MenuDisplay() = default;
  // A disabled item cannot be chosen.
  virtual void EnableMenuItem(std::int16_t id, bool enabled) = 0;
  virtual void CheckMenuItem(std::int16_t id, bool checked) = 0;
  // Fills the pop-up "Ejemplos ->" with an item for each label, in order,
  // with the command ids that follow each other from the menu's first
  // example's; a menu without that pop-up takes no notice.
  virtual void ShowExamples(std::span<const std::string_view> /*labels*/) {}
};

}  // namespace tremolas
