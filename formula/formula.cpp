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

Formula::Formula(const Formula& other)
    : slots_(other.slots_),
      tree_(CopyTree(other.tree_.get())),
      compiled_(other.compiled_),
      normalised_(other.normalised_),
      constantCount_(other.constantCount_),
      flags_(other.flags_),
      overflowCount_(other.overflowCount_),
      evaluationCount_(other.evaluationCount_) {}

Formula& Formula::operator=(const Formula& other) {
  if (this != &other) *this = Formula(other);
  return *this;
}

Formula Formula::ForAnotherThread() const {
  Formula copy(*this);
  copy.flags_ = {};
  copy.overflowCount_ = 0;
  copy.evaluationCount_ = 0;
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
