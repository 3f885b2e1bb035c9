/*
 * Builds the tree by recursive descent, each level cutting the text at its own operator and
 * passing the pieces down. ParseSum splits at a sign outside brackets, ParseProduct takes off the
 * leading factor, and ParsePower handles one operand or a base with its exponent, sending bracket
 * contents back to ParseSum. The pieces are views into the caller's text, which must not be empty
 * because the first character is read untested. MarkConstantPowers runs separately on a finished
 * tree.
 */
#include "parser.h"

#include <vector>

#include "slot_table.h"
#include "syntax_check.h"

namespace tremolas {
namespace {

std::unique_ptr<ExprNode> Leaf(char op) { return std::make_unique<ExprNode>(op); }

bool IsSign(char c) { return c == '+' || c == '-'; }

}  // namespace

std::unique_ptr<ExprNode> ParseSum(std::string_view text) {
  if (text.size() == 1) return Leaf(text[0]);
  int depth = text[0] == '(' ? 1 : 0;
  std::size_t split = 0;
  // Starts at 1 because a sign at 0 belongs to the first term: «-a+b» splits at 2.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (depth == 0 && IsSign(text[i])) {
      split = i;
      break;
    }
  }
  const bool isSigned = IsSign(text[0]);
  const char op = text[0] == '-' ? '-' : '+';
  if (split > 0) {
    const std::size_t termStart = isSigned ? 1 : 0;
    std::string_view term = text.substr(termStart, split - termStart);
    // A plus is dropped, but a minus stays in front of the rest, where the next call reads it as
    // that term's sign.
    std::string_view rest = text[split] == '+' ? text.substr(split + 1) : text.substr(split);
    return std::make_unique<ExprNode>(op, ParseProduct(term), ParseSum(rest));
  }
  if (!isSigned) return ParseProduct(text);
  if (op == '-') return std::make_unique<ExprNode>('-', ParseProduct(text.substr(1)), nullptr);
  return ParseProduct(text.substr(1));
}

std::unique_ptr<ExprNode> ParseProduct(std::string_view text) {
  if (text.size() == 1) return Leaf(text[0]);
  const std::size_t j = FactorEnd(text, 0);
  if (j + 1 >= text.size()) return ParsePower(text);
  std::unique_ptr<ExprNode> factor = ParsePower(text.substr(0, j + 1));
  if (text[j + 1] == '/') {
    return std::make_unique<ExprNode>('/', std::move(factor), ParseProduct(text.substr(j + 2)));
  }
  // Adjacent factors have no sign between them, so nothing is skipped: «xy/a» becomes x*(y/a).
  return std::make_unique<ExprNode>('*', std::move(factor), ParseProduct(text.substr(j + 1)));
}

std::unique_ptr<ExprNode> ParsePower(std::string_view text) {
  if (text.size() == 1) return Leaf(text[0]);
  const std::size_t j = OperandEnd(text, 0);
  if (j + 1 >= text.size()) {
    if (text[0] == '(') return ParseSum(text.substr(1, text.size() - 2));
    // A function code, its argument in the brackets after it.
    return std::make_unique<ExprNode>(text[0], ParseSum(text.substr(2, text.size() - 3)), nullptr);
  }
  return std::make_unique<ExprNode>('^', ParsePower(text.substr(0, j + 1)), ParsePower(text.substr(j + 2)));
}

void MarkConstantPowers(ExprNode* node) {
  // An explicit stack: a tree of a long formula may be a few hundred deep.
  std::vector<ExprNode*> pending{node};
  while (!pending.empty()) {
    ExprNode* current = pending.back();
    pending.pop_back();
    if (current == nullptr) continue;
    // Brackets leave no node, so «x^(a)» is marked too, while «x^(-a)» has a "-" node as exponent
    // and stays "^".
    if (current->op == '^' && current->right && SlotTable::IsConstantLetter(current->right->op)) {
      current->op = '$';
    }
    pending.push_back(current->right.get());
    pending.push_back(current->left.get());
  }
}

}  // namespace tremolas
