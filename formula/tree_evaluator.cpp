#include "tree_evaluator.h"

#include "guarded_functions.h"

namespace tremolas {

Real EvalTree(const ExprNode* node, const SlotTable& slots, EvalFlags& flags) {
  if (node == nullptr) return 0;
  const Real left = EvalTree(node->left.get(), slots, flags);
  const Real right = EvalTree(node->right.get(), slots, flags);
  if (SlotTable::IsSlotLetter(node->op)) return slots[node->op];
  return ApplyOperation(OperationOf(node->op), left, right, flags);
}

}  // namespace tremolas
