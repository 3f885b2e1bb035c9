/*
 * Replays a recorded picture onto a device that keeps its text lines, and checks the wording and
 * cell count of each caption line handed over.
 */
#include "picture/vector_replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/recording.h"

namespace tremolas {
namespace {

// Keeps the caption lines a replay hands over.
class TextKeeper final : public VectorDevice {
 public:
  void Begin(ClientSize /*size*/, CaptionExtent /*caption*/) override {}
  void Draw(const Stroke& /*stroke*/) override {}
  void Draw(const TextLine& line) override { lines.push_back({std::string(line.text), line.cells}); }

  struct Kept {
    std::string text;
    int cells;
  };
  std::vector<Kept> lines;
};

TEST(VectorReplay, ACaptionLineIsTheTextTheScreenShowsWithControlsAsQuestionMarks) {
  Recording recording;
  recording.TextOut(20, 150, "Gráfica\tde\x01 中 €");
  recording.TextOut(20, 166, "\n");
  TextKeeper device;
  ReplayOnto(recording.Close(), {320, 200}, device);
  ASSERT_EQ(device.lines.size(), 2u);
  EXPECT_EQ(device.lines[0].text, "Gráfica?de? ? €");
  // Cells count characters, not bytes: "Gráfica" 7, the tab 1, "de" 2, \x01 1, then space, 中,
  // space and € make 15.
  EXPECT_EQ(device.lines[0].cells, 15);
  EXPECT_EQ(device.lines[1].text, "?");
  EXPECT_EQ(device.lines[1].cells, 1);
}

}  // namespace
}  // namespace tremolas
