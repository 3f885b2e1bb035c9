#include "formula.h"

#include "parser.h"
#include "syntax_check.h"
#include "tokeniser.h"
#include "tree_evaluator.h"

namespace tremolas {
namespace {

// The longest formula text the language reads; the rest is cut.
constexpr std::size_t kMaxFormulaLength = 255;

}  // namespace

ErrorCode Formula::Read(std::string_view text) {
  const TokenisedFormula tokens = TokeniseFormula(text.substr(0, kMaxFormulaLength));
  if (tokens.code != error::kNone) return tokens.code;
  if (!CheckFormulaSyntax(tokens.normalised)) return error::kFormulaNotUnderstood;
  for (std::size_t i = 0; i < tokens.constants.size(); ++i) {
    slots_[static_cast<char>('a' + i)] = tokens.constants[i];
  }
  FreeTree(tree_);
  tree_ = ParseSum(tokens.normalised);
  normalised_ = tokens.normalised;
  constantCount_ = tokens.constants.size();
  compiled_ = CompiledFormula::Compile(tree_.get(), slots_);
  return error::kNone;
}

void Formula::MarkConstantPowers() {
  tremolas::MarkConstantPowers(tree_.get());
  compiled_ = CompiledFormula::Compile(tree_.get(), slots_);
}

Formula Formula::ForAnotherThread() const {
  Formula copy;
  copy.slots_ = slots_;
  copy.tree_ = CopyTree(tree_.get());
  copy.compiled_ = compiled_;
  copy.normalised_ = normalised_;
  copy.constantCount_ = constantCount_;
  return copy;
}

void Formula::AddCountsOf(const Formula& copy) {
  overflowCount_ += copy.overflowCount_;
  evaluationCount_ += copy.evaluationCount_;
}

Real Formula::EvalSurfaceByTree(Real x, Real y) {
  flags_ = {};
  slots_['x'] = x;
  slots_['y'] = y;
  return FinishEvaluation(EvalTree(tree_.get(), slots_, flags_));
}

}  // namespace tremolas
