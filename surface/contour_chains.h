#pragma once

#include <vector>

#include "surface/computation_watch.h"
#include "surface/contour_list.h"

namespace tremolas {

// Ends of two pieces closer than this many pixels (|x| + |y|) are one point
// of the outline: the cells on either side of an edge find its zero apart.
inline constexpr Real kChainJoinTolerance = 0.01L;

// The pieces in the order of the curves they make up: each piece once, turned
// where need be so that it starts at the very point where the previous one
// ended, as long as the curve goes on; open curves first, from one of their
// ends, then closed ones. Where more than two pieces meet, curves end.
// `watch`, when given, is asked now and then whether to go on; a watch that
// abandons the chaining leaves the result incomplete and `abandoned` set.
[[nodiscard]] std::vector<ContourNode> ChainContourNodes(const std::vector<ContourNode>& pieces,
                                                         ComputationWatch* watch = nullptr, bool* abandoned = nullptr);

}  // namespace tremolas
