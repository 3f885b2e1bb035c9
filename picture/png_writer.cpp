#include "picture/png_writer.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <functional>

#include "picture/atomic_file.h"

namespace tremolas {
namespace {

constexpr int kCompressionLevel = 6;

// What the encoder is given: the image header's fields, the palette of an
// indexed image, and a function giving each row's pixels as libpng takes
// them (an indexed image's indices packed to its bit depth, the canvas'
// blue, green, red and filler bytes for RGB).
struct PngLayout {
  ClientSize size;
  int bitDepth = 8;
  int colourType = PNG_COLOR_TYPE_PALETTE;
  std::vector<png_color> palette{};
  std::int32_t scale = 1;
  std::function<const std::uint8_t*(std::int32_t)> row{};
};

// Pixels per metre of the screen's resolution times the scale, rounded.
png_uint_32 PixelsPerMetre(std::int32_t scale) {
  constexpr std::int64_t kTenthMillimetresPerInch = 254;
  constexpr std::int64_t kTenthMillimetresPerMetre = 10000;
  const std::int64_t dots = std::int64_t{kScreenDotsPerInch} * scale * kTenthMillimetresPerMetre;
  return static_cast<png_uint_32>((dots + kTenthMillimetresPerInch / 2) / kTenthMillimetresPerInch);
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    out.insert(out.end(), data, data + length);
  } catch (...) {
    failed = true;
  }
  if (failed) png_error(png, "out of memory");
}

void FlushNothing(png_structp /*png*/) {}

// The rows streamed into libpng's compressor. No object with a destructor
// lives between setjmp and the calls that may jump back to it.
bool Encode(const PngLayout& layout, std::vector<std::uint8_t>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout.size.width), static_cast<png_uint_32>(layout.size.height),
               layout.bitDepth, layout.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
  }
  const png_uint_32 resolution = PixelsPerMetre(layout.scale);
  png_set_pHYs(png, info, resolution, resolution, PNG_RESOLUTION_METER);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  // Rows of palette indices compress best unfiltered (filter type None: the
  // indices are names of colours, not magnitudes to predict); a filter per row
  // chosen by libpng gave files 15 % larger. Level 9 saves a fifth more and
  // takes twice the time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE,
                 layout.colourType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
  png_set_compression_level(png, kCompressionLevel);
  png_write_info(png, info);
  if (layout.colourType == PNG_COLOR_TYPE_RGB) {
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
  }
  for (std::int32_t y = 0; y < layout.size.height; ++y) png_write_row(png, layout.row(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<std::uint8_t> EncodeOrNothing(const PngLayout& layout) {
  std::vector<std::uint8_t> out;
  if (!Encode(layout, out)) return {};
  return out;
}

int SmallestBitDepth(std::size_t colours) {
  for (const int depth : {1, 2, 4}) {
    if (colours <= (std::size_t{1} << depth)) return depth;
  }
  return 8;
}

using Renumbering = std::array<std::uint8_t, PaletteCanvas::kMostColours>;

// A row of indices renumbered and packed to kDepth bits in one pass, the
// first pixel in the highest bits of its byte and the last byte's spare bits 0.
template <int kDepth>
void PackRow(std::span<const std::uint8_t> indices, const Renumbering& renumbered, std::uint8_t* out) {
  constexpr std::size_t kPerByte = 8 / kDepth;
  const std::size_t whole = indices.size() / kPerByte;
  const std::uint8_t* in = indices.data();
  for (std::size_t b = 0; b < whole; ++b, in += kPerByte) {
    unsigned bits = 0;
    for (std::size_t k = 0; k < kPerByte; ++k) bits = (bits << kDepth) | renumbered[in[k]];
    out[b] = static_cast<std::uint8_t>(bits);
  }
  const std::size_t left = indices.size() - whole * kPerByte;
  if (left == 0) return;
  unsigned bits = 0;
  for (std::size_t k = 0; k < kPerByte; ++k) bits = (bits << kDepth) | (k < left ? renumbered[in[k]] : 0U);
  out[whole] = static_cast<std::uint8_t>(bits);
}

using RowPacker = void (*)(std::span<const std::uint8_t>, const Renumbering&, std::uint8_t*);

RowPacker PackerFor(int depth) {
  switch (depth) {
    case 1: return PackRow<1>;
    case 2: return PackRow<2>;
    case 4: return PackRow<4>;
    default: return PackRow<8>;
  }
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PaletteCanvas& canvas) {
  const ClientSize size = canvas.Size();
  if (size.width <= 0 || size.height <= 0 || canvas.Overflowed()) return {};

  // The palette keeps only the colours on some pixel, renumbered in order.
  const std::span<const Colour> colours = canvas.Palette();
  Renumbering renumbered{};
  PngLayout layout{.size = size, .scale = canvas.Scale() * canvas.PixelRatio()};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (canvas.PixelsOfColour(static_cast<std::uint8_t>(i)) == 0) continue;
    renumbered[i] = static_cast<std::uint8_t>(layout.palette.size());
    const Colour c = colours[i];
    layout.palette.push_back({Red(c), Green(c), Blue(c)});
  }
  layout.bitDepth = SmallestBitDepth(layout.palette.size());

  const int perByte = 8 / layout.bitDepth;
  std::vector<std::uint8_t> row((static_cast<std::size_t>(size.width) + perByte - 1) / perByte);
  const auto pack = PackerFor(layout.bitDepth);
  layout.row = [&](std::int32_t y) {
    pack(canvas.Row(y), renumbered, row.data());
    return row.data();
  };
  return EncodeOrNothing(layout);
}

std::vector<std::uint8_t> EncodePng(const PixelCanvas& canvas) {
  const ClientSize size = canvas.Size();
  if (size.width <= 0 || size.height <= 0 || canvas.Bgrx().empty()) return {};
  const std::size_t rowBytes = static_cast<std::size_t>(size.width) * PixelCanvas::kBytesPerPixel;
  const PngLayout layout{
      .size = size, .colourType = PNG_COLOR_TYPE_RGB, .scale = canvas.PixelRatio(), .row = [&](std::int32_t y) {
        return canvas.Bgrx().data() + y * rowBytes;
      }};
  return EncodeOrNothing(layout);
}

PixelCanvas RenderPicture(const Picture& picture, ClientSize size, std::int32_t pixelRatio) {
  PixelCanvas canvas(size);
  canvas.SetPixelRatio(pixelRatio);
  picture.PlayOnto(canvas);
  return canvas;
}

WriteOutcome WritePngFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          std::int32_t scale, std::int32_t pixelRatio) {
  std::vector<std::uint8_t> png;
  {
    PaletteCanvas canvas(size, scale, pixelRatio);
    picture.PlayOnto(canvas);
    if (!canvas.Overflowed()) png = EncodePng(canvas);
  }
  if (png.empty() && scale == 1) png = EncodePng(RenderPicture(picture, size, pixelRatio));
  if (png.empty()) return WriteOutcome::Failed(WriteFailure::kOther);
  return WriteFileReplacing(path, png);
}

}  // namespace tremolas
