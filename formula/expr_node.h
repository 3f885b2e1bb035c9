#pragma once

#include <memory>

namespace tremolas {

// One node of the formula tree. `op` is a leaf letter ("a".."z"), a function
// code ("A".."R") or one of "+", "-", "*", "/", "^", "$".
struct ExprNode {
  explicit ExprNode(char o) : op(o) {}
  ExprNode(char o, std::unique_ptr<ExprNode> l, std::unique_ptr<ExprNode> r)
      : op(o), left(std::move(l)), right(std::move(r)) {}

  char op;
  std::unique_ptr<ExprNode> left;
  std::unique_ptr<ExprNode> right;
};

}  // namespace tremolas
