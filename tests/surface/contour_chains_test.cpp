#include "surface/contour_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// A watch that says yes to its first `answers` questions, each part done
// no smaller than the last.
class CountingWatch final : public ComputationWatch {
 public:
  explicit CountingWatch(int answers) : answers_(answers) {}
  bool KeepGoing(Real done) override {
    EXPECT_GE(done, last_);
    EXPECT_LE(done, 1);
    last_ = done;
    return ++asked_ <= answers_;
  }
  [[nodiscard]] int asked() const { return asked_; }

 private:
  int answers_;
  int asked_ = 0;
  Real last_ = 0;
};

// A curve of many pieces, given shuffled and some turned round: more ends
// than one sorted run holds, so the runs are merged, watched all the way.
TEST(ContourChains, AWatchedCurveOfManyPiecesIsChainedWholeOrAbandoned) {
  constexpr int kPieces = 50000;
  std::vector<ContourNode> pieces;
  for (int i = 0; i < kPieces; ++i) {
    const Real x = i * 0.5L;
    const Real y = (i % 7) * 0.25L;
    const Real nextY = ((i + 1) % 7) * 0.25L;
    pieces.push_back(i % 3 == 0 ? Piece({x + 0.5L, nextY, 0}, {x, y, 0}) : Piece({x, y, 0}, {x + 0.5L, nextY, 0}));
  }
  std::mt19937 random(7);
  std::shuffle(pieces.begin(), pieces.end(), random);

  CountingWatch patient(1'000'000);
  bool abandoned = true;
  const std::vector<ContourNode> chain = ChainContourNodes(pieces, &patient, &abandoned);
  EXPECT_FALSE(abandoned);
  ASSERT_EQ(chain.size(), pieces.size());
  EXPECT_EQ(Breaks(chain), 0u);
  EXPECT_EQ(chain, ChainContourNodes(pieces));
  EXPECT_GT(patient.asked(), 8) << "a long chaining is watched in each of its stages";

  for (const int answers : {0, 3, patient.asked() - 1}) {
    SCOPED_TRACE(answers);
    CountingWatch impatient(answers);
    EXPECT_TRUE(ChainContourNodes(pieces, &impatient, &abandoned).empty());
    EXPECT_TRUE(abandoned);
    EXPECT_EQ(impatient.asked(), answers + 1) << "not asked again once it said no";
  }
}

}  // namespace
}  // namespace tremolas
