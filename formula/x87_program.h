#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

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
// Inline operations do not saturate: an overflow among them leaves an
// infinity or a NaN that no later operation turns finite again (helpers
// pass it on as a NaN), so a run whose result is not finite reports
// failure and the caller evaluates again the saturating way. Copies share
// the code and have scratch memory of their own, so each thread runs its own.
class X87Program {
 public:
  // An empty program where the tree needs more of the FPU stack than it
  // has, or on other processors: the caller then interprets.
  static X87Program Compile(const ExprNode* root, const SlotTable& slots);

  bool empty() const { return code_ == nullptr || code_->empty(); }

  // f(x, y), the constants read from `registers` (the slot table). False
  // when the value must be computed again the slow way.
  bool Run(Real x, Real y, const Real* registers, EvalFlags& flags, Real& result) {
    using Entry = Real (*)(Real, Real, const Real*, EvalFlags*, Real*);
    const auto entry = reinterpret_cast<Entry>(const_cast<void*>(code_->entry()));
    result = entry(x, y, registers, &flags, scratch_.data());
    return std::isfinite(result);
  }

  // Scratch memory of a run: a value kept across a call, spilled stack
  // entries, constants (the nudge of a square, and as a double the bound
  // below which it counts).
  static constexpr std::size_t kKept = 0;
  static constexpr std::size_t kFirstSpill = 1;
  static constexpr std::size_t kNudge = 9;
  static constexpr std::size_t kTinySquare = 10;
  static constexpr std::size_t kScratchSize = 11;

 private:
  std::shared_ptr<const ExecutableMemory> code_;
  std::array<Real, kScratchSize> scratch_{};
};

}  // namespace tremolas
