#pragma once

#include <array>
#include <cstddef>

#include "real.h"

namespace tremolas {

// The 26 slots "a" to "z": "a".."v" hold a formula's constants, "x" and "y"
// the arguments of the last evaluation.
class SlotTable {
 public:
  static constexpr std::size_t kSlotCount = 26;
  static constexpr std::size_t kMaxConstants = 22;  // "a" to "v"

  static constexpr std::size_t IndexOf(char letter) { return static_cast<std::size_t>(letter - 'a'); }
  static constexpr bool IsSlotLetter(char c) { return c >= 'a' && c <= 'z'; }
  static constexpr bool IsConstantLetter(char c) { return c >= 'a' && c <= 'v'; }

  Real& operator[](char letter) { return slots_[IndexOf(letter)]; }
  Real operator[](char letter) const { return slots_[IndexOf(letter)]; }
  const std::array<Real, kSlotCount>& all() const { return slots_; }

 private:
  std::array<Real, kSlotCount> slots_{};
};

}  // namespace tremolas
