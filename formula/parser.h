#pragma once

#include <memory>
#include <string_view>

#include "expr_node.h"

namespace tremolas {

// Tree builders over a normalised formula that passed CheckFormulaSyntax.
// Every sign travels with the term after it («a-b+c» is a + ((-b) + c));
// products and quotients nest to the right («a/b/c» is a/(b/c)); a power's
// base and exponent are single operands.
std::unique_ptr<ExprNode> ParseSum(std::string_view text);
std::unique_ptr<ExprNode> ParseProduct(std::string_view text);
std::unique_ptr<ExprNode> ParsePower(std::string_view text);

// Marks every power whose exponent is a constant leaf ("a".."v") as "$";
// applying it twice changes nothing.
void MarkConstantPowers(ExprNode* node);

}  // namespace tremolas
