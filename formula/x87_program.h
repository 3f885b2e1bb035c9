#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "eval_flags.h"
#include "executable_memory.h"
#include "expr_node.h"
#include "real.h"
#include "slot_table.h"

namespace tremolas {

// A formula tree compiled to x86-64 machine code that keeps its values on
// the FPU's register stack. Sums, products, negations, squares and square
// roots run inline; every other operation calls the same guarded function
// the tree walk applies, so values and flags are those of the tree walk.
// Inline operations do not saturate: a run after which the FPU's sticky
// exception flags show an overflow, an invalid operation or a zero divide
// reports failure, and the caller evaluates again the slow way. Clearing
// the flags is slow, so it is done only then; a flag left by other code
// costs one slow evaluation.
class X87Program {
 public:
  // An empty program where the tree needs more of the FPU stack than it
  // has, or on other processors: the caller then interprets.
  static X87Program Compile(const ExprNode* root, const SlotTable& slots);

  bool empty() const { return code_.empty(); }

  // f(x, y), the constants read from `registers` (the slot table). False
  // when the value must be computed again the slow way.
  bool Run(Real x, Real y, const Real* registers, EvalFlags& flags, Real& result) {
    using Entry = Real (*)(Real, Real, const Real*, EvalFlags*, Real*);
    const auto entry = reinterpret_cast<Entry>(const_cast<void*>(code_.entry()));
    result = entry(x, y, registers, &flags, scratch_.data());
    std::uint16_t status;
    std::memcpy(&status, &scratch_[kStatus], sizeof status);
    if ((status & kFailureExceptions) != 0) {
      ClearExceptions();
      return false;
    }
    return true;
  }

  // Scratch memory of a run: the FPU status word at its end, a value kept
  // across a call, spilled stack entries, constants.
  static constexpr std::size_t kStatus = 0;
  static constexpr std::size_t kKept = 1;
  static constexpr std::size_t kFirstSpill = 2;
  static constexpr std::size_t kTinyBase = 10;
  static constexpr std::size_t kScratchSize = 11;
  // Status word bits that make a run fall back: invalid, zero divide, overflow.
  static constexpr std::uint16_t kFailureExceptions = 0x01 | 0x04 | 0x08;

 private:
  static void ClearExceptions();

  ExecutableMemory code_;
  std::array<Real, kScratchSize> scratch_{};
};

}  // namespace tremolas
