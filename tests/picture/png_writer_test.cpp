#include "picture/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "picture/recording.h"

namespace tremolas {
namespace {

std::uint32_t BigEndianAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

// Splits a PNG into chunks, checking each chunk's CRC.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& png) {
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndianAt(png, at);
    Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                std::vector<std::uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
    EXPECT_EQ(BigEndianAt(png, at + 8 + length), crc32(0, png.data() + at + 4, length + 4))
        << chunk.type;
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  return chunks;
}

TEST(PngWriter, ReplayedPictureDecodesToTheCanvasPixels) {
  Recording recording;
  recording.SelectPen(Rgb(10, 20, 30));
  recording.MoveTo(0, 0);
  recording.LineTo(7, 5);
  recording.TextOut(1, 1, "é");
  const ClientSize size{9, 14};
  const PixelCanvas canvas = RenderPicture(recording.Close(), size);
  const std::vector<std::uint8_t> png = EncodePng(canvas);

  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(BigEndianAt(chunks[0].data, 0), 9u);
  EXPECT_EQ(BigEndianAt(chunks[0].data, 4), 14u);
  EXPECT_EQ(chunks[0].data[8], 8);  // bits per channel
  EXPECT_EQ(chunks[0].data[9], 2);  // RGB
  EXPECT_EQ(chunks[2].type, "IEND");

  ASSERT_EQ(chunks[1].type, "IDAT");
  std::vector<std::uint8_t> raw(14 * (1 + 9 * 3));
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  for (int y = 0; y < 14; ++y) {
    EXPECT_EQ(raw[y * 28], 0);
    for (int x = 0; x < 9; ++x) {
      const std::uint8_t* p = &raw[y * 28 + 1 + x * 3];
      EXPECT_EQ(Rgb(p[0], p[1], p[2]), canvas.PixelAt(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(canvas.PixelAt(0, 0), Rgb(10, 20, 30));
}

TEST(PngWriter, CanvasWithoutPixelsGivesNoFile) {
  EXPECT_TRUE(EncodePng(PixelCanvas({0, 10})).empty());
}

}  // namespace
}  // namespace tremolas
