#include "picture/wmf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "picture/recording.h"

namespace tremolas {
namespace {

std::uint16_t WordAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::int16_t SignedAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(WordAt(b, at));
}
std::uint32_t DoubleWordAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return WordAt(b, at) | (static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16);
}

constexpr std::size_t kPlaceable = 22;
constexpr std::size_t kHeader = kPlaceable + 18;

struct WmfRecord {
  std::uint16_t function;
  std::vector<std::uint16_t> params;
  bool operator==(const WmfRecord&) const = default;
};

// Splits the bytes after the headers into records by their size fields.
std::vector<WmfRecord> ParseRecords(const std::vector<std::uint8_t>& bytes) {
  std::vector<WmfRecord> records;
  std::size_t at = kHeader;
  while (at + 6 <= bytes.size()) {
    const std::uint32_t words = DoubleWordAt(bytes, at);
    WmfRecord record{WordAt(bytes, at + 4), {}};
    for (std::size_t w = 3; w < words; ++w) record.params.push_back(WordAt(bytes, at + 2 * w));
    records.push_back(record);
    if (words < 3) break;
    at += 2 * words;
  }
  EXPECT_EQ(at, bytes.size());
  return records;
}

std::vector<WmfRecord> RecordsOf(const std::vector<WmfRecord>& records, std::uint16_t function) {
  std::vector<WmfRecord> found;
  for (const WmfRecord& r : records) {
    if (r.function == function) found.push_back(r);
  }
  return found;
}

constexpr std::uint16_t kLineTo = 0x0213;
constexpr std::uint16_t kMoveTo = 0x0214;

// A frame around a 640 x 452 client area, a red line and a three-line caption.
Picture Sample() {
  Recording recording;
  recording.MoveTo(0, 0);
  recording.LineTo(639, 0);
  recording.LineTo(639, 451);
  recording.LineTo(0, 451);
  recording.LineTo(0, 0);
  recording.SelectPen(Rgb(255, 0, 0));
  recording.MoveTo(10, 20);
  recording.LineTo(600, 20);
  recording.TextOut(20, 397, "Gráfica de la función  z= x^2-y^2,");
  recording.TextOut(20, 413, "en el rectángulo  -1.00 < x <  1.00,");
  recording.TextOut(20, 429, "vista desde el punto ( 5.0 ,  1.0 , 4.0) ");
  return recording.Close();
}

// The placeable header gives the page's size on paper and its checksum; the
// logical units are as fine as the 16-bit coordinates allow.
TEST(WmfWriter, ThePlaceableHeaderPlacesThePageAtItsSizeOnPaper) {
  const std::vector<std::uint8_t> bytes = EncodeWmf(Sample(), {640, 452});
  ASSERT_EQ(bytes.size() % 2, 0U);
  EXPECT_EQ(DoubleWordAt(bytes, 0), 0x9AC6CDD7U);
  std::uint16_t checksum = 0;
  for (std::size_t at = 0; at < 20; at += 2) checksum ^= WordAt(bytes, at);
  EXPECT_EQ(WordAt(bytes, 20), checksum);
  EXPECT_EQ(SignedAt(bytes, 6), 0);  // left
  EXPECT_EQ(SignedAt(bytes, 8), 0);  // top
  const std::int16_t right = SignedAt(bytes, 10);
  const std::int16_t bottom = SignedAt(bytes, 12);
  const double perInch = WordAt(bytes, 14);
  // 16 cm across; under the 452 pixels, three caption lines and a half at
  // 1.25 times 9 points.
  EXPECT_NEAR(right / perInch * 2.54, 16, 0.01);
  EXPECT_NEAR(bottom / perInch * 72, 452 * 453.5433 / 640 + 3.5 * 11.25, 0.1);
  EXPECT_GT(std::max(right, bottom), 32767 * 9 / 10) << "the longer side near the largest coordinate";

  EXPECT_EQ(WordAt(bytes, kPlaceable), 1);
  EXPECT_EQ(WordAt(bytes, kPlaceable + 2), 9);
  EXPECT_EQ(DoubleWordAt(bytes, kPlaceable + 6), (bytes.size() - kPlaceable) / 2);

  const std::vector<WmfRecord> records = ParseRecords(bytes);
  ASSERT_GE(records.size(), 2U);
  EXPECT_EQ(records[0], (WmfRecord{0x020B, {0, 0}}));
  EXPECT_EQ(records[1], (WmfRecord{0x020C, {static_cast<std::uint16_t>(bottom), static_cast<std::uint16_t>(right)}}));
  // Pens of 0.6 points.
  for (const WmfRecord& pen : RecordsOf(records, 0x02FA)) {
    EXPECT_NEAR(pen.params[1] / perInch * 72, 0.6, 0.01);
  }
  // The red line through the middle of row 20, from column 10 to 600.
  const double perPixel = perInch / 72 * 453.5433 / 640;
  const std::vector<WmfRecord> moves = RecordsOf(records, kMoveTo);
  ASSERT_EQ(moves.size(), 2U);
  EXPECT_NEAR(static_cast<std::int16_t>(moves[1].params[0]), 20.5 * perPixel, 1);
  EXPECT_NEAR(static_cast<std::int16_t>(moves[1].params[1]), 10.5 * perPixel, 1);
  EXPECT_EQ(RecordsOf(records, kLineTo).size(), 5U);
}

// The caption is set in a font of 9 points whose cells are those of the other
// files, one line under the other below the picture.
TEST(WmfWriter, TheCaptionIsSetInAFontRecordOfItsSize) {
  const std::vector<std::uint8_t> bytes = EncodeWmf(Sample(), {640, 452});
  const double perPoint = WordAt(bytes, 14) / 72.0;
  const std::vector<WmfRecord> records = ParseRecords(bytes);
  const std::vector<WmfRecord> fonts = RecordsOf(records, 0x02FB);
  ASSERT_EQ(fonts.size(), 1U);
  EXPECT_NEAR(-static_cast<std::int16_t>(fonts[0].params[0]) / perPoint, 9, 0.01);
  EXPECT_NEAR(fonts[0].params[1] / perPoint, 5.4, 0.01);
  const std::vector<WmfRecord> texts = RecordsOf(records, 0x0521);
  ASSERT_EQ(texts.size(), 3U);
  const double pictureBottom = 452 * 453.5433 / 640;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The count, the text's words, then y and x of its baseline's left end.
    const std::vector<std::uint16_t>& p = texts[i].params;
    ASSERT_EQ(p.size(), 1 + (p[0] + 1) / 2 + 2U);
    EXPECT_NEAR(p[p.size() - 2] / perPoint, pictureBottom + 11.25 * static_cast<double>(i + 1), 0.01) << i;
    EXPECT_NEAR(p.back() / perPoint, 13.5, 0.01) << i;
  }
  // "Gráfica ..." in Windows-1252.
  EXPECT_EQ(texts[0].params[0], 34);
  EXPECT_EQ(texts[0].params[1], 'G' | ('r' << 8));
  EXPECT_EQ(texts[0].params[2], 0xE1 | ('f' << 8));
  // Without a caption, no font and no text.
  const std::vector<WmfRecord> bare = ParseRecords(EncodeWmf(Sample(), {640, 452}, {.caption = false}));
  EXPECT_TRUE(RecordsOf(bare, 0x02FB).empty());
  EXPECT_TRUE(RecordsOf(bare, 0x0521).empty());
}

// A dashed line is drawn as its dashes, 3 points long and 2 apart, going on
// from one line to the next.
TEST(WmfWriter, DashedLinesAreDrawnAsTheirDashes) {
  Recording recording;
  recording.SetLineStyle(LineStyle::kDashed);
  recording.MoveTo(0, 10);
  recording.LineTo(300, 10);
  recording.LineTo(600, 10);
  const std::vector<std::uint8_t> bytes = EncodeWmf(recording.Close(), {640, 452}, {.caption = false});
  const double perPoint = WordAt(bytes, 14) / 72.0;
  std::vector<double> dashes;
  std::vector<double> gaps;
  std::int16_t last = 0;
  bool first = true;
  std::int16_t start = 0;
  for (const WmfRecord& r : ParseRecords(bytes)) {
    if (r.function == kMoveTo) {
      start = static_cast<std::int16_t>(r.params[1]);
      if (!first) gaps.push_back((start - last) / perPoint);
      first = false;
    }
    if (r.function == kLineTo) {
      last = static_cast<std::int16_t>(r.params[1]);
      dashes.push_back((last - start) / perPoint);
      start = last;
    }
  }
  // 600 pixels are 425 points: 85 periods of 5 points.
  ASSERT_GE(dashes.size(), 84U);
  for (std::size_t i = 0; i + 1 < dashes.size(); ++i) {
    // A dash cut by the join of the two lines is drawn as two pieces.
    if (dashes[i] < 2.9) {
      EXPECT_NEAR(dashes[i] + dashes[i + 1], 3, 0.02);
      ++i;
      continue;
    }
    EXPECT_NEAR(dashes[i], 3, 0.02) << i;
  }
  for (const double gap : gaps) EXPECT_NEAR(gap, 2, 0.02);
}

TEST(WmfWriter, PensAndTheFontTakeTheLowestFreeObjectIndex) {
  Recording recording;
  for (int i = 0; i < 3; ++i) recording.SelectPen(kBlack);
  recording.TextOut(20, 20, "z");
  recording.SelectPen(kBlack);
  std::vector<std::uint16_t> selected;
  std::vector<std::uint16_t> deleted;
  const std::vector<std::uint8_t> bytes = EncodeWmf(recording.Close(), {10, 10});
  for (const WmfRecord& r : ParseRecords(bytes)) {
    if (r.function == 0x012D) selected.push_back(r.params[0]);
    if (r.function == 0x01F0) deleted.push_back(r.params[0]);
  }
  // Pens 0, 1, 0; the font takes 1, the last pen 2.
  EXPECT_EQ(selected, (std::vector<std::uint16_t>{0, 1, 0, 1, 2}));
  EXPECT_EQ(deleted, (std::vector<std::uint16_t>{0, 1, 0}));
  EXPECT_EQ(WordAt(bytes, kPlaceable + 10), 3);  // the objects at most alive at once
}

}  // namespace
}  // namespace tremolas
