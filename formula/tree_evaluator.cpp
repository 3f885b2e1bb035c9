#include "tree_evaluator.h"

#include "guarded_functions.h"

namespace tremolas {

Real EvalTree(const ExprNode* node, const SlotTable& slots, EvalFlags& flags) {
  if (node == nullptr) return 0;
  const Real left = EvalTree(node->left.get(), slots, flags);
  const Real right = EvalTree(node->right.get(), slots, flags);
  if (SlotTable::IsSlotLetter(node->op)) return slots[node->op];
  const Operation op = OperationOf(node->op);
  // A "-" with no rest of the sum negates, keeping the sign of a zero.
  if (op == Operation::kMinus && node->right == nullptr) return -left;
  return ApplyOperation(op, left, right, flags);
}

}  // namespace tremolas
