/*
 * Encodes pictures as Windows metafiles and checks the bytes in two ways: header fields at fixed
 * offsets, and the records after them split up by a small parser and compared as a list. The
 * parser relies on the size stored in each record, so a wrong size also upsets the records that
 * follow it.
 */
#include "picture/wmf_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture/recording.h"

namespace tremolas {
namespace {

// Words are stored low byte first. The index is not checked, so both bytes must lie within the
// vector.
std::uint16_t WordAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t DoubleWordAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return WordAt(b, at) | (static_cast<std::uint32_t>(WordAt(b, at + 2)) << 16);
}

struct WmfRecord {
  std::uint16_t function;
  std::vector<std::uint16_t> params;
  bool operator==(const WmfRecord&) const = default;
};

// Splits the bytes after the header into records by their size fields.
std::vector<WmfRecord> ParseRecords(const std::vector<std::uint8_t>& bytes) {
  std::vector<WmfRecord> records;
  // The header takes 9 words, which is 18 bytes.
  std::size_t at = 18;
  // The shortest record is 6 bytes: a double word with its size in words, then the function
  // number.
  while (at + 6 <= bytes.size()) {
    const std::uint32_t words = DoubleWordAt(bytes, at);
    WmfRecord record{WordAt(bytes, at + 4), {}};
    for (std::size_t w = 3; w < words; ++w) record.params.push_back(WordAt(bytes, at + 2 * w));
    records.push_back(record);
    // A size below 3 cannot cover the record's own head, and a size of 0 would keep the loop on
    // the same spot forever.
    if (words < 3) break;
    at += 2 * words;
  }
  // Fails when the sizes do not lead exactly to the end of the bytes.
  EXPECT_EQ(at, bytes.size());
  return records;
}

TEST(WmfWriter, TinyPictureGivesHeaderAndRecords) {
  Recording recording;
  recording.SelectPen(Rgb(255, 0, 0));
  recording.SetMode(DrawMode::XorPen);
  recording.MoveTo(1, 2);
  // The negative coordinate checks the sign: -4 must be stored as FFFC in 16 bits.
  recording.LineTo(3, -4);
  // The accented letter takes two bytes in UTF-8 but one in Windows-1252, so the stored length is
  // 3 and one byte of padding fills the second word.
  recording.TextOut(5, 6, "Grá");
  recording.SelectPen(Rgb(0, 0, 255));
  const std::vector<std::uint8_t> bytes = EncodeWmf(recording.Close(), {640, 452});

  ASSERT_EQ(bytes.size() % 2, 0u);
  EXPECT_EQ(WordAt(bytes, 0), 1);          // memory metafile
  EXPECT_EQ(WordAt(bytes, 2), 9);          // header words
  EXPECT_EQ(WordAt(bytes, 4), 0x0300);     // version
  // 9 words of header and 64 of records.
  EXPECT_EQ(DoubleWordAt(bytes, 6), 73u);  // file size in words
  EXPECT_EQ(DoubleWordAt(bytes, 6), bytes.size() / 2);
  // The new pen is created and selected before the old one is deleted, so two exist for a moment.
  EXPECT_EQ(WordAt(bytes, 10), 2);         // two pens alive at once
  EXPECT_EQ(DoubleWordAt(bytes, 12), 8u);  // largest record
  EXPECT_EQ(WordAt(bytes, 16), 0);

  const std::vector<WmfRecord> expected = {
      {0x020B, {0, 0}},                             // SetWindowOrg y, x
      {0x020C, {452, 640}},                         // SetWindowExt height, width
      {0x02FA, {0, 1, 0, 0x00FF, 0x0000}},          // CreatePenIndirect, solid, red
      {0x012D, {0}},                                // SelectObject
      {0x0104, {7, 0}},                             // SetROP2 xor-pen
      {0x0214, {2, 1}},                             // MoveTo y, x
      {0x0213, {0xFFFC, 3}},                        // LineTo y, x
      {0x0521, {3, 'G' | ('r' << 8), 0xE1, 6, 5}},  // TextOut, padded Windows-1252
      {0x02FA, {0, 1, 0, 0x0000, 0x00FF}},
      {0x012D, {1}},
      {0x01F0, {0}},  // DeleteObject of the previous pen
      {0x0000, {}},   // EOF
  };
  EXPECT_EQ(ParseRecords(bytes), expected);
}

TEST(WmfWriter, EmptyPictureIsHeaderWindowAndEof) {
  const std::vector<std::uint8_t> bytes = EncodeWmf(Picture{}, {640, 452});
  // 22 words: 9 of header, 5 for each of the two window records and 3 for the end record.
  EXPECT_EQ(bytes.size(), 44u);
  EXPECT_EQ(DoubleWordAt(bytes, 6), 22u);
  EXPECT_EQ(WordAt(bytes, 10), 0);
  EXPECT_EQ(DoubleWordAt(bytes, 12), 5u);
}

TEST(WmfWriter, PensAlternateBetweenTwoObjectIndices) {
  Recording recording;
  // The colour stays the same on purpose: selecting it again still creates a pen.
  for (int i = 0; i < 4; ++i) recording.SelectPen(kBlack);
  std::vector<std::uint16_t> selected, deleted;
  for (const WmfRecord& r : ParseRecords(EncodeWmf(recording.Close(), {10, 10}))) {
    if (r.function == 0x012D) selected.push_back(r.params[0]);
    if (r.function == 0x01F0) deleted.push_back(r.params[0]);
  }
  EXPECT_EQ(selected, (std::vector<std::uint16_t>{0, 1, 0, 1}));
  // One deletion fewer than selections, since the last pen is still selected at the end. Each
  // deletion frees the index that the next pen takes.
  EXPECT_EQ(deleted, (std::vector<std::uint16_t>{0, 1, 0}));
}

}  // namespace
}  // namespace tremolas
