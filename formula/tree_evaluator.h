#pragma once

#include "eval_flags.h"
#include "expr_node.h"
#include "real.h"
#include "slot_table.h"

namespace tremolas {

// The value of a subtree by walking it: both operands first, left then
// right, then the node's own guarded operation. An empty node gives 0.
Real EvalTree(const ExprNode* node, const SlotTable& slots, EvalFlags& flags);

}  // namespace tremolas
