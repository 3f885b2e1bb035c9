#pragma once

#include <cstdint>
#include <vector>

#include "eval_flags.h"
#include "expr_node.h"
#include "real.h"
#include "slot_table.h"

namespace tremolas {

// A formula tree flattened into a straight-line program over a register
// file, run without recursion or allocation. It gives the tree walk's value
// (to rounding) and exactly its guard flags. The constants are copied into
// the registers, so the program is compiled again whenever they or the tree
// change.
class CompiledFormula {
 public:
  static CompiledFormula Compile(const ExprNode* root, const SlotTable& slots);

  Real Run(Real x, Real y, EvalFlags& flags);

 private:
  enum class OpCode : std::uint8_t {
    kAdd,
    kNegateAdd,   // (-a) + b
    kNegate,      // a "-" node without a rest of the sum
    kMultiply,
    kDivide,
    kPower,
    kConstPower,  // any constant exponent
    kIntPower,    // a whole constant exponent, by repeated multiplication
    kRootPower,   // the constant exponent 0.5
    kCos,
    kSin,
    kFunction,    // any other function code
  };
  struct Instruction {
    OpCode code;
    char op;             // the node's operation, for kFunction
    std::uint16_t dst;
    std::uint16_t a;
    std::uint16_t b;
    std::int32_t exponent;  // for kIntPower
  };

  std::uint16_t Emit(const ExprNode* node, std::uint16_t target);
  std::uint16_t Operand(const ExprNode* node, std::uint16_t target);
  Instruction PowerInstruction(const ExprNode* node) const;

  std::vector<Instruction> program_;
  std::vector<Real> registers_;
  std::uint16_t result_ = kZeroRegister;

  static constexpr std::uint16_t kZeroRegister = SlotTable::kSlotCount;
  static constexpr std::uint16_t kFirstTemporary = kZeroRegister + 1;
};

}  // namespace tremolas
