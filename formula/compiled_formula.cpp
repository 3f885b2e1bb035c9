#include "compiled_formula.h"

#include <algorithm>
#include <cmath>

#include "guarded_functions.h"

namespace tremolas {
namespace {

// Below this size the nudge inside the constant power's logarithm changes
// its value beyond rounding, so such bases take the general formula.
constexpr Real kTinyPowerBase = 1e-900L;

// Whole exponents up to this size are computed by repeated multiplication.
// (Constants are never negative: the language has no negative number.)
constexpr std::int32_t kLargestIntExponent = 16;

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

}  // namespace

Real ConstantPower(Real a, Real b, EvalFlags& flags) {
  if (b == 0.5L) return RootPower(a, flags);
  if (IsWhole(b) && b >= 0 && b <= kLargestIntExponent) return IntPower(a, static_cast<std::int32_t>(b), flags);
  return PowerConstOf(a, b, flags);
}

CompiledFormula CompiledFormula::Compile(const ExprNode* root, const SlotTable& slots) {
  CompiledFormula compiled;
  compiled.registers_.assign(slots.all().begin(), slots.all().end());
  compiled.registers_.push_back(0);  // the zero register
  compiled.result_ = compiled.Operand(root, kFirstTemporary);
  std::uint16_t highest = kZeroRegister;
  for (const Instruction& instruction : compiled.program_) highest = std::max(highest, instruction.dst);
  compiled.registers_.resize(highest + 1u, 0);
  compiled.native_ = X87Program::Compile(root, slots);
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
  Instruction instruction{OpCode::kFunction, OperationOf(node->op), target, a, b};
  switch (instruction.op) {
    case Operation::kSum: instruction.code = OpCode::kAdd; break;
    case Operation::kMinus: instruction.code = node->right ? OpCode::kNegateAdd : OpCode::kNegate; break;
    case Operation::kProduct: instruction.code = OpCode::kMultiply; break;
    case Operation::kQuotient: instruction.code = OpCode::kDivide; break;
    case Operation::kPower: instruction.code = OpCode::kPower; break;
    case Operation::kConstantPower:
      instruction.code = registers_[b] == 2 ? OpCode::kSquare : OpCode::kConstPower;
      break;
    case Operation::kCos: instruction.code = OpCode::kCos; break;
    case Operation::kSin: instruction.code = OpCode::kSin; break;
    default: break;
  }
  program_.push_back(instruction);
  return target;
}

}  // namespace tremolas
