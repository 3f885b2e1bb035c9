/*
 * Checks the PNG encoder from two independent sides: one reader splits the bytes into chunks and
 * recomputes their CRCs with zlib, the other lets libpng decode them and compares the pixels with
 * a canvas. Pictures are recorded as pen and text calls, closed, then played onto a canvas that is
 * encoded, or written straight to a file. The chunk reader serves the header, palette, resolution
 * and colour space checks.
 */
#include "picture/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/recording.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

// PNG numbers have their most significant byte first: 00 00 0E C4 is 14 * 256 + 196 = 3780. The
// caller makes sure that four bytes are there from `at` on.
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
  // The chunks follow the 8 bytes of the signature, and a chunk takes at least 12: length, type
  // and CRC of 4 each. Empty input gives no chunks.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndianAt(png, at);
    Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                std::vector<std::uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
    // The CRC covers the type and the data but not the length, hence the start at the type and the
    // `length` + 4 bytes.
    EXPECT_EQ(BigEndianAt(png, at + 8 + length), crc32(0, png.data() + at + 4, length + 4)) << chunk.type;
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  return chunks;
}

// Gives the first chunk of that type, or null. The pointer leads into the caller's vector, which
// must outlive it; two pointers into one vector compare in file order.
const Chunk* Find(const std::vector<Chunk>& chunks, std::string_view type) {
  for (const Chunk& chunk : chunks) {
    if (chunk.type == type) return &chunk;
  }
  return nullptr;
}

struct Decoded {
  ClientSize size;
  std::vector<std::uint8_t> rgb;
  Colour At(int x, int y) const {
    // Relies on rows packed without padding, as Decode asks for with a stride of 0: with 43
    // columns, pixel (2, 1) starts at (43 + 2) * 3 = 135.
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * size.width + x) * 3];
    return Rgb(p[0], p[1], p[2]);
  }
};

// The PNG read back by libpng as RGB.
Decoded Decode(const std::vector<std::uint8_t>& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size())) << image.message;
  // The format is set between the two reading calls and before PNG_IMAGE_SIZE, which works out the
  // buffer's size from it.
  image.format = PNG_FORMAT_RGB;
  Decoded decoded{{static_cast<std::int32_t>(image.width), static_cast<std::int32_t>(image.height)},
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) << image.message;
  return decoded;
}

// A line in each of `pens` colours, on rows 0 to 15 in turn, then text in
// black at their left.
Picture Lines(const std::vector<Colour>& pens) {
  Recording r;
  for (std::size_t i = 0; i < pens.size(); ++i) {
    r.SelectPen(pens[i]);
    r.MoveTo(10, static_cast<std::int16_t>(i % 16));
    r.LineTo(40, static_cast<std::int16_t>(i % 16));
  }
  r.TextOut(1, 1, "é");
  return r.Close();
}

// Distinct colours, none of them black or white since blue stays 60. Red wraps at 256 and green
// takes the carry: 44 gives (44, 0, 60) and 300 gives (44, 1, 60).
std::vector<Colour> Greys(int count) {
  std::vector<Colour> pens;
  for (int i = 1; i <= count; ++i)
    pens.push_back(Rgb(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 60));
  return pens;
}

struct DepthCase {
  const char* name;
  int pens;  // besides white and black
  int bitDepth;
  // A colour drawn first and then drawn over, so that the palette leaves it
  // out and the colours after it move down.
  bool erasedFirst = false;
};

class PaletteDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(PaletteDepth, IndexedAtTheSmallestDepthAndDecodesToTheCanvas) {
  const DepthCase& c = GetParam();
  // A width that fills no row's last byte at any depth below 8.
  PaletteCanvas canvas({43, 16});
  // The white line covers the red one pixel for pixel, so red stays in the canvas's palette
  // although no pixel has it.
  if (c.erasedFirst) {
    for (const Colour pen : {Rgb(200, 0, 0), kWhite}) {
      canvas.SelectPen(pen);
      canvas.MoveTo(10, 0);
      canvas.LineTo(40, 0);
    }
  }
  Lines(Greys(c.pens)).PlayOnto(canvas);
  // The canvas still counts the erased red, but the file must not: with 14 pens the canvas has 17
  // colours, which would take 8 bits, while the 16 written fit in 4.
  ASSERT_EQ(canvas.Palette().size(), static_cast<std::size_t>(c.pens + 2 + int{c.erasedFirst}));
  const std::vector<std::uint8_t> png = EncodePng(canvas);

  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_FALSE(chunks.empty());
  ASSERT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(BigEndianAt(chunks[0].data, 0), 43u);
  EXPECT_EQ(BigEndianAt(chunks[0].data, 4), 16u);
  EXPECT_EQ(chunks[0].data[8], c.bitDepth);
  EXPECT_EQ(chunks[0].data[9], 3);  // palette
  ASSERT_NE(Find(chunks, "PLTE"), nullptr);
  EXPECT_EQ(Find(chunks, "PLTE")->data.size(), 3u * (c.pens + 2));

  const Decoded decoded = Decode(png);
  ASSERT_EQ(decoded.size, canvas.Size());
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 43; ++x) EXPECT_EQ(decoded.At(x, y), canvas.PixelAt(x, y)) << x << "," << y;
  }
}

// The cases sit at the steps in depth: 2 colours fit in 1 bit, 4 in 2, 5 to 16 in 4, and 17 need
// 8.
INSTANTIATE_TEST_SUITE_P(PngWriter, PaletteDepth,
                         ::testing::Values(DepthCase{"two_colours", 0, 1}, DepthCase{"four", 2, 2},
                                           DepthCase{"five", 3, 4}, DepthCase{"sixteen", 14, 4},
                                           DepthCase{"seventeen", 15, 8}, DepthCase{"two_left", 0, 1, true},
                                           DepthCase{"four_left", 2, 2, true}, DepthCase{"sixteen_left", 14, 4, true},
                                           DepthCase{"seventeen_left", 15, 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, PaletteHoldsOnlyColoursLeftOnPixels) {
  Recording r;
  r.SelectPen(Rgb(255, 0, 0));
  r.MoveTo(0, 3);
  r.LineTo(9, 3);
  r.SetMode(DrawMode::XorPen);  // red, then the xor colour, then red again
  r.SelectPen(Rgb(100, 100, 100));
  // Red xor (100, 100, 100) is (155, 100, 100), and the second pass brings red back. The passes
  // must run over the same pixels, or some would keep a passing colour and add it to the palette.
  r.MoveTo(0, 3);
  r.LineTo(9, 3);
  r.MoveTo(0, 3);
  r.LineTo(9, 3);
  r.SetMode(DrawMode::CopyPen);
  r.SelectPen(kBlack);
  r.MoveTo(0, 3);
  r.LineTo(9, 3);
  PaletteCanvas canvas({10, 5});
  r.Close().PlayOnto(canvas);
  EXPECT_GT(canvas.Palette().size(), 2u);

  const std::vector<Chunk> chunks = Chunks(EncodePng(canvas));
  ASSERT_NE(Find(chunks, "PLTE"), nullptr);
  EXPECT_EQ(Find(chunks, "PLTE")->data, (std::vector<std::uint8_t>{255, 255, 255, 0, 0, 0}));
  EXPECT_EQ(chunks[0].data[8], 1);
}

TEST(PngWriter, StatesTheScreenResolutionTimesTheScaleAndRatioAndSrgb) {
  struct Case {
    std::int32_t scale, ratio;
    std::uint32_t perMetre;
  };
  // 96 pixels per inch are 3779.53 per metre, and the factors apply before rounding: times 3 is
  // 11338.58, so 11339 and not 3 * 3780 = 11340. The ratio raises only the density; the width
  // grows with the scale alone.
  for (const auto& [scale, ratio, perMetre] : {Case{1, 1, 3780u}, Case{3, 1, 11339u}, Case{2, 2, 15118u}}) {
    PaletteCanvas canvas({6, 4}, scale, ratio);
    const std::vector<Chunk> chunks = Chunks(EncodePng(canvas));
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(BigEndianAt(chunks[0].data, 0), 6u * scale);
    const Chunk* phys = Find(chunks, "pHYs");
    ASSERT_NE(phys, nullptr);
    EXPECT_EQ(BigEndianAt(phys->data, 0), perMetre);
    EXPECT_EQ(BigEndianAt(phys->data, 4), perMetre);
    EXPECT_EQ(phys->data[8], 1);  // unit: the metre
    ASSERT_NE(Find(chunks, "sRGB"), nullptr);
    // The colour space comes before the palette and the pixels.
    EXPECT_LT(Find(chunks, "sRGB"), Find(chunks, "PLTE"));
    EXPECT_EQ(chunks.back().type, "IEND");
  }
}

TEST(PngWriter, PictureOfMoreColoursThanAPaletteIsWrittenInRgb) {
  const testing::TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "many.png";
  // At most the last 16 of the 300 lines stay visible, yet RGB is expected: what counts here is
  // the colours met while drawing, not those left at the end.
  const Picture picture = Lines(Greys(300));
  const ClientSize size{40, 16};
  ASSERT_TRUE(WritePngFile(picture, size, path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_FALSE(chunks.empty());
  EXPECT_EQ(chunks[0].data[9], 2);  // RGB
  const Decoded decoded = Decode(png);
  const PixelCanvas screen = RenderPicture(picture, size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) ASSERT_EQ(decoded.At(x, y), screen.PixelAt(x, y)) << x << "," << y;
  }
  // Larger than the client size it is refused, and nothing is written.
  EXPECT_FALSE(WritePngFile(picture, size, folder.path() / "large.png", 2));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "large.png"));
}

// No columns, no rows, or a canvas that keeps only its size: each gives an empty buffer, not a
// file without pixels.
TEST(PngWriter, CanvasWithoutPixelsGivesNoFile) {
  EXPECT_TRUE(EncodePng(PaletteCanvas({0, 10})).empty());
  EXPECT_TRUE(EncodePng(PixelCanvas({10, 0})).empty());
  EXPECT_TRUE(EncodePng(PixelCanvas({10, 10}, CanvasStorage::kSizeOnly)).empty());
}

}  // namespace
}  // namespace tremolas
