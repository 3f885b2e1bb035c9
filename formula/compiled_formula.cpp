#include "compiled_formula.h"

#include <algorithm>
#include <cmath>

#include "guarded_functions.h"

namespace tremolas {
namespace {

// Whole exponents up to this size are computed by repeated multiplication.
// (Constants are never negative: the language has no negative number.)
constexpr std::int32_t kLargestIntExponent = 16;

}  // namespace

Real IntPower(Real a, std::int32_t n, EvalFlags& flags) {
  if (a == 0) return 0;
  const Real magnitude = AbsOf(a);
  if (magnitude < kTinyPowerBase) return PowerConstOf(a, static_cast<Real>(n), flags);
  Real value = 1;
  Real base = magnitude;
  for (std::int32_t e = n; e != 0; e >>= 1) {
    if (e & 1) value *= base;
    if (e > 1) base *= base;
  }
  if (a < 0 && (n & 1)) value = -value;
  return Saturate(value, flags);
}

Real RootPower(Real a, EvalFlags& flags) {
  if (a == 0) return 0;
  const Real magnitude = AbsOf(a);
  if (magnitude < kTinyPowerBase) return PowerConstOf(a, 0.5L, flags);
  return std::sqrt(magnitude);
}

CompiledFormula CompiledFormula::Compile(const ExprNode* root, const SlotTable& slots) {
  CompiledFormula compiled;
  compiled.registers_.assign(slots.all().begin(), slots.all().end());
  compiled.registers_.push_back(0);  // the zero register
  compiled.result_ = compiled.Operand(root, kFirstTemporary);
  std::uint16_t highest = kZeroRegister;
  for (const Instruction& instruction : compiled.program_) highest = std::max(highest, instruction.dst);
  compiled.registers_.resize(highest + 1u, 0);
  return compiled;
}

std::uint16_t CompiledFormula::Operand(const ExprNode* node, std::uint16_t target) {
  if (node == nullptr) return kZeroRegister;
  if (SlotTable::IsSlotLetter(node->op)) return static_cast<std::uint16_t>(SlotTable::IndexOf(node->op));
  return Emit(node, target);
}

std::uint16_t CompiledFormula::Emit(const ExprNode* node, std::uint16_t target) {
  // Operands are emitted before the node, left before right, as the tree
  // walk evaluates them, so the guards fire in the same order.
  const std::uint16_t a = Operand(node->left.get(), target);
  const std::uint16_t b = Operand(node->right.get(), static_cast<std::uint16_t>(target + 1));
  Instruction instruction{OpCode::kFunction, node->op, target, a, b, 0};
  switch (node->op) {
    case '+': instruction.code = OpCode::kAdd; break;
    case '-': instruction.code = node->right ? OpCode::kNegateAdd : OpCode::kNegate; break;
    case '*': instruction.code = OpCode::kMultiply; break;
    case '/': instruction.code = OpCode::kDivide; break;
    case '^': instruction.code = OpCode::kPower; break;
    case '$': instruction = PowerInstruction(node); instruction.dst = target; instruction.a = a; instruction.b = b; break;
    case 'A': instruction.code = OpCode::kCos; break;
    case 'B': instruction.code = OpCode::kSin; break;
    default: break;
  }
  program_.push_back(instruction);
  return target;
}

CompiledFormula::Instruction CompiledFormula::PowerInstruction(const ExprNode* node) const {
  Instruction instruction{OpCode::kConstPower, '$', 0, 0, 0, 0};
  const Real exponent = registers_[SlotTable::IndexOf(node->right->op)];
  if (exponent == 0.5L) {
    instruction.code = OpCode::kRootPower;
  } else if (exponent == 2) {
    instruction.code = OpCode::kSquare;
  } else if (exponent == std::trunc(exponent) && exponent <= kLargestIntExponent) {
    instruction.code = OpCode::kIntPower;
    instruction.exponent = static_cast<std::int32_t>(exponent);
  }
  return instruction;
}

}  // namespace tremolas
