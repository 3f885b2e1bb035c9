#include "surface/contour_chains.h"

#include <gtest/gtest.h>

#include <vector>

namespace tremolas {
namespace {

ContourNode Piece(RealScreenPoint a, RealScreenPoint b, bool upperEdge = false) { return {a, b, upperEdge, false}; }

// Whether each piece starts at the very point where the previous one ended.
std::size_t Breaks(const std::vector<ContourNode>& nodes) {
  std::size_t breaks = 0;
  for (std::size_t i = 1; i < nodes.size(); ++i) breaks += nodes[i].p1 == nodes[i - 1].p2 ? 0 : 1;
  return breaks;
}

// An open curve A-B-C-D given out of order, one piece turned round and the
// ends found a little apart, as neighbouring cells find them.
TEST(ContourChains, PiecesOutOfOrderMakeOneCurveFromItsEnd) {
  const std::vector<ContourNode> pieces = {
      Piece({20, 0, 5}, {30, 0.004L, 6}, true),  // C-D
      Piece({10.003L, 0, 4}, {0, 0, 3}),         // B-A, turned round
      Piece({10, 0.002L, 4}, {20.001L, 0, 5}),   // B-C
  };
  const std::vector<ContourNode> chain = ChainContourNodes(pieces);
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(Breaks(chain), 0u);
  // From one end to the other, each piece keeping its classification.
  const bool fromA = chain.front().p1.x == 0;
  EXPECT_TRUE(fromA || chain.front().p1.x == 30);
  EXPECT_EQ(chain[fromA ? 2 : 0].upperEdge, true);
  EXPECT_EQ(chain[1].upperEdge, false);
}

TEST(ContourChains, AClosedCurveEndsWhereItStartsAndPointsDoNotCount) {
  const std::vector<ContourNode> pieces = {
      Piece({0, 0, 0}, {10, 0, 0}),
      Piece({10, 10, 0}, {10, 0, 0}),
      Piece({0, 10, 0}, {0, 0, 0}),
      Piece({0.002L, 10, 0}, {0.004L, 10.001L, 0}),  // shorter than the tolerance: a point
      Piece({0.001L, 10, 0}, {10, 10, 0}),
  };
  const std::vector<ContourNode> chain = ChainContourNodes(pieces);
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_EQ(Breaks(chain), 0u);
  EXPECT_EQ(chain.back().p2, chain.front().p1);
}

// Where three pieces meet, or a curve lies apart from the rest, every piece
// is kept once, its ends as they were.
TEST(ContourChains, PiecesWhereThreeMeetAndPiecesApartAreEachKeptOnce) {
  const std::vector<ContourNode> pieces = {
      Piece({0, 0, 0}, {5, 5, 0}), Piece({5, 5, 0}, {10, 0, 0}), Piece({5, 10, 0}, {5, 5, 0}),
      Piece({50, 50, 0}, {60, 50, 0}),  // apart from the rest
  };
  const std::vector<ContourNode> chain = ChainContourNodes(pieces);
  ASSERT_EQ(chain.size(), pieces.size());
  for (const ContourNode& piece : pieces) {
    std::size_t found = 0;
    for (const ContourNode& node : chain) {
      const bool same = node.p1 == piece.p1 && node.p2 == piece.p2;
      const bool turned = node.p1 == piece.p2 && node.p2 == piece.p1;
      found += same || turned ? 1 : 0;
    }
    EXPECT_EQ(found, 1u) << piece.p1.x << "," << piece.p1.y;
  }
}

}  // namespace
}  // namespace tremolas
