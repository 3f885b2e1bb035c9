#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "compiled_formula.h"
#include "error_code.h"
#include "eval_flags.h"
#include "expr_node.h"
#include "formula_variables.h"
#include "real.h"
#include "slot_table.h"

namespace tremolas {

// The formula in force: its slot table, its tree, the compiled form that
// evaluates it, and the evaluation flag with the overflow count. The formula
// is compiled once, when it is read; copies share the tree and the machine
// code, and have registers, scratch and counts of their own.
class Formula {
 public:
  // Tokenises, checks and parses `text`, marks the powers with a constant
  // exponent ("$" nodes) and compiles the tree. On acceptance the new
  // constants and tree replace those in force and the result is 0; a
  // rejected text leaves the formula in force untouched and returns the
  // error code. The variables are typed as `variables` names them; either
  // way they are the two arguments of the evaluation.
  [[nodiscard]] ErrorCode Read(std::string_view text, FormulaVariables variables = FormulaVariables::kXY);
  // Where in the text the last rejected Read found its fault, in bytes
  // from the start (the text's length when it ended too soon).
  [[nodiscard]] std::size_t lastFaultAt() const { return lastFaultAt_; }

  // f(x, y) of the formula in force; 0 with no formula. Never fails: guards
  // give fixed values, and an overflow anywhere in the tree is counted.
  Real EvalSurface(Real x, Real y) {
    flags_ = {};
    return FinishEvaluation(compiled_.Run(x, y, flags_));
  }

  // The same value by walking the tree (the reference for the compiled form).
  Real EvalSurfaceByTree(Real x, Real y);

  // The formula in force for another thread: the same tree and compiled
  // code, with registers, flags and counts of its own (counts from zero);
  // nothing is compiled again.
  [[nodiscard]] Formula ForAnotherThread() const;
  // Adds the evaluations and overflows that such a copy counted.
  void AddCountsOf(const Formula& copy);
  // Counts again the overflows that values kept from earlier evaluations met.
  void AddOverflows(std::int32_t count) { overflowCount_ += count; }

  std::int32_t overflowCount() const { return overflowCount_; }
  // Calls of EvalSurface since the formula object was made.
  std::uint64_t evaluationCount() const { return evaluationCount_; }
  void ResetOverflowCount() { overflowCount_ = 0; }
  const EvalFlags& lastFlags() const { return flags_; }

  bool empty() const { return tree_ == nullptr; }
  const ExprNode* tree() const { return tree_.get(); }
  const std::string& normalised() const { return normalised_; }
  std::size_t constantCount() const { return constantCount_; }
  // The constants of the formula in force ("x" and "y" are set only by the
  // tree walk; the compiled form keeps its arguments in its own registers).
  const SlotTable& slots() const { return slots_; }

 private:
  Real FinishEvaluation(Real value) {
    ++evaluationCount_;
    if (flags_.overflowed) ++overflowCount_;
    // Finite arguments never give a NaN; non-finite ones could.
    return std::isnan(value) ? 0 : value;
  }

  SlotTable slots_;
  std::shared_ptr<const ExprNode> tree_;  // never changed once read
  CompiledFormula compiled_ = CompiledFormula::Compile(nullptr, SlotTable{});
  std::string normalised_;
  std::size_t constantCount_ = 0;
  EvalFlags flags_;
  std::int32_t overflowCount_ = 0;
  std::uint64_t evaluationCount_ = 0;
  std::size_t lastFaultAt_ = 0;
};

}  // namespace tremolas
