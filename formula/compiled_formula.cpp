/*
 * Flattens an expression tree into a list of instructions that work on numbered registers. The
 * slots come first, then a register holding zero, then temporaries. Operand decides whether a node
 * already has a register or needs code, and Emit calls it for both children before appending its
 * own instruction, so the list runs in evaluation order. Compile also builds an X87Program from
 * the same tree.
 */
#include "compiled_formula.h"

#include <algorithm>
#include <cmath>

#include "guarded_functions.h"

namespace tremolas {
CompiledFormula CompiledFormula::Compile(const ExprNode* root, const SlotTable& slots) {
  CompiledFormula compiled;
  // Copied in slot order, so a slot's index is also its register number.
  compiled.registers_.assign(slots.all().begin(), slots.all().end());
  compiled.registers_.push_back(0);  // the zero register
  compiled.result_ = compiled.Operand(root, kFirstTemporary);
  // Starting at the zero register keeps the slots and the zero even when no instruction is
  // emitted, as for a formula of a single letter.
  std::uint16_t highest = kZeroRegister;
  for (const Instruction& instruction : compiled.program_) highest = std::max(highest, instruction.dst);
  compiled.registers_.resize(highest + 1u, 0);
  compiled.native_ = X87Program::Compile(root, slots);
  return compiled;
}

std::uint16_t CompiledFormula::Operand(const ExprNode* node, std::uint16_t target) {
  // An absent child reads as zero, so unary nodes need no special case.
  if (node == nullptr) return kZeroRegister;
  if (SlotTable::IsSlotLetter(node->op)) return static_cast<std::uint16_t>(SlotTable::IndexOf(node->op));
  return Emit(node, target);
}

std::uint16_t CompiledFormula::Emit(const ExprNode* node, std::uint16_t target) {
  // Operands are emitted before the node, left before right, as the tree
  // walk evaluates them, so the guards fire in the same order.
  const std::uint16_t a = Operand(node->left.get(), target);
  // The right side works from target + 1 upwards, so it cannot overwrite the left result. In
  // x*y+x*y with target t, the products land in t and t + 1 and the sum in t.
  const std::uint16_t b = Operand(node->right.get(), static_cast<std::uint16_t>(target + 1));
  Instruction instruction{OpCode::kFunction, OperationOf(node->op), target, a, b};
  switch (instruction.op) {
    case Operation::kSum: instruction.code = OpCode::kAdd; break;
    case Operation::kMinus: instruction.code = node->right ? OpCode::kNegateAdd : OpCode::kNegate; break;
    case Operation::kProduct: instruction.code = OpCode::kMultiply; break;
    case Operation::kQuotient: instruction.code = OpCode::kDivide; break;
    case Operation::kPower: instruction.code = OpCode::kPower; break;
    case Operation::kConstantPower:
      // The exponent is read during compilation, so it must be in a slot: temporaries get their
      // registers only after emission.
      instruction.code = IsSquareExponent(registers_[b]) ? OpCode::kSquare : OpCode::kConstPower;
      break;
    case Operation::kCos: instruction.code = OpCode::kCos; break;
    case Operation::kSin: instruction.code = OpCode::kSin; break;
    // Other operations stay kFunction and are told apart by op.
    default: break;
  }
  program_.push_back(instruction);
  return target;
}

}  // namespace tremolas
