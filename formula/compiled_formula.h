#pragma once

#include <cstdint>
#include <vector>

#include "eval_flags.h"
#include "expr_node.h"
#include "guarded_functions.h"
#include "real.h"
#include "sin_cos.h"
#include "slot_table.h"
#include "x87_program.h"

namespace tremolas {

// A formula tree flattened into a straight-line program over a register
// file, run without recursion or allocation; where the processor allows it,
// the same program also runs as native code. It gives the tree walk's value
// (to rounding) and exactly its guard flags. The constants are copied into
// the registers, so the program is compiled again whenever they or the tree
// change.
class CompiledFormula {
 public:
  static CompiledFormula Compile(const ExprNode* root, const SlotTable& slots);

  // f(x, y); defined here so that it inlines into EvalSurface.
  Real Run(Real x, Real y, EvalFlags& flags) {
    Real* const r = registers_.data();
    if (!native_.empty()) {
      Real value;
      if (native_.Run(x, y, r, flags, value)) return value;
      flags = {};  // an inline operation overflowed: evaluate the saturating way
    }
    r[SlotTable::IndexOf('x')] = x;
    r[SlotTable::IndexOf('y')] = y;
    if (program_.empty()) return r[result_];
    Real v = 0;
    for (const Instruction& in : program_) {
      v = Execute(in, r[in.a], r[in.b], flags);
      r[in.dst] = v;
    }
    // The root is the last instruction: its value is still at hand.
    return v;
  }

 private:
  enum class OpCode : std::uint8_t {
    kAdd,
    kNegateAdd,  // (-a) + b
    kNegate,     // a "-" node without a rest of the sum
    kMultiply,
    kDivide,
    kPower,
    kConstPower,  // any constant exponent
    kSquare,      // the constant exponent 2
    kCos,
    kSin,
    kFunction,  // any other function code
  };
  struct Instruction {
    OpCode code;
    Operation op;  // the node's operation, for kFunction
    std::uint16_t dst;
    std::uint16_t a;
    std::uint16_t b;
  };

  static Real Execute(const Instruction& in, Real a, Real b, EvalFlags& flags);
  std::uint16_t Emit(const ExprNode* node, std::uint16_t target);
  std::uint16_t Operand(const ExprNode* node, std::uint16_t target);

  std::vector<Instruction> program_;
  X87Program native_;
  std::vector<Real> registers_;
  std::uint16_t result_ = kZeroRegister;

  static constexpr std::uint16_t kZeroRegister = SlotTable::kSlotCount;
  static constexpr std::uint16_t kFirstTemporary = kZeroRegister + 1;
};

inline Real CompiledFormula::Execute(const Instruction& in, Real a, Real b, EvalFlags& flags) {
  switch (in.code) {
    case OpCode::kAdd: return Saturate(a + b, flags);
    case OpCode::kNegateAdd: return Saturate(-a + b, flags);
    case OpCode::kNegate: return -a;
    case OpCode::kMultiply: return Saturate(a * b, flags);
    case OpCode::kDivide: return Quotient(a, b, flags);
    case OpCode::kPower: return PowerOf(a, b, flags);
    case OpCode::kConstPower: return ConstantPower(a, b, flags);
    case OpCode::kSquare: return Square(a, flags);
    case OpCode::kCos: return CosOf(a);
    case OpCode::kSin: return SinOf(a);
    case OpCode::kFunction: return ApplyOperation(in.op, a, b, flags);
  }
  return 0;
}

}  // namespace tremolas
