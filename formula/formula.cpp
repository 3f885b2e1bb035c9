/*
 * Turns a formula's text into tokens, a checked normalised string, a tree and last a compiled
 * program. When Read refuses a text it changes only the fault's place, so the previous formula
 * stays usable. Copies for other threads count their own work, which AddCountsOf brings back.
 */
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

ErrorCode Formula::Read(std::string_view text, FormulaVariables variables) {
  const std::string_view read = text.substr(0, kMaxFormulaLength);
  const TokenisedFormula tokens = TokeniseFormula(read, variables);
  if (tokens.code != error::kNone) {
    lastFaultAt_ = tokens.faultAt;
    return tokens.code;
  }
  if (const std::optional<std::size_t> fault = FirstSyntaxFault(tokens.normalised)) {
    // A fault past the last token, such as index 5 with 5 sources, is placed at the end of the
    // text.
    lastFaultAt_ = *fault < tokens.sources.size() ? tokens.sources[*fault] : read.size();
    return error::kFormulaNotUnderstood;
  }
  // Must precede Compile, which copies the constants into its registers; the third constant goes
  // to slot 'c'.
  for (std::size_t i = 0; i < tokens.constants.size(); ++i) {
    slots_[static_cast<char>('a' + i)] = tokens.constants[i];
  }
  std::unique_ptr<ExprNode> tree = ParseSum(tokens.normalised);
  MarkConstantPowers(tree.get());
  compiled_ = CompiledFormula::Compile(tree.get(), slots_);
  tree_ = std::move(tree);
  normalised_ = tokens.normalised;
  constantCount_ = tokens.constants.size();
  return error::kNone;
}

Formula Formula::ForAnotherThread() const {
  Formula copy(*this);
  // Starting from zero keeps AddCountsOf from adding this formula's earlier counts a second time.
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
