#include "picture/png_writer.h"

#include <png.h>

#include <array>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <utility>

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
    // Every index is one of the palette's by construction: libpng's check
    // of each pixel against it would take a sixth of the time.
    png_set_check_for_invalid_index(png, 0);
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

// The eight pixels from `in` as one word, the first in the lowest byte.
std::uint64_t EightPixels(const std::uint8_t* in) {
  std::uint64_t word = 0;
  std::memcpy(&word, in, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

template <std::size_t... K>
std::uint64_t EightRenumbered(const std::uint8_t* in, const Renumbering& renumbered, std::index_sequence<K...>) {
  return ((std::uint64_t{renumbered[in[K]]} << (8 * K)) | ...);
}

// The same, each pixel renumbered.
std::uint64_t EightPixels(const std::uint8_t* in, const Renumbering& renumbered) {
  return EightRenumbered(in, renumbered, std::make_index_sequence<8>{});
}

// The `bytes` lowest bytes of `word` written from `out` on, the lowest first.
void StoreLowBytes(std::uint64_t word, std::uint8_t* out, std::size_t bytes) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word) >> (64 - 8 * bytes);
  std::memcpy(out, &word, bytes);
}

// Eight pixels of kDepth bits, one a byte of `word` (the first lowest),
// packed into 8 * kDepth bits, the first pixel in the highest bits of the
// first byte; the bytes in the order they are written, the first lowest.
// Each product gathers one byte's pixels into its top bits with no carry
// between them.
template <int kDepth>
std::uint64_t PackedEight(std::uint64_t word) {
  if constexpr (kDepth == 1) {
    return (__builtin_bswap64(word) * 0x0102040810204080U) >> 56U;
  } else if constexpr (kDepth == 2) {
    constexpr std::uint64_t kGather = 0x40100401U;
    return (((word & 0xFFFFFFFFU) * kGather) >> 24U & 0xFFU) | (((word >> 32U) * kGather) >> 16U & 0xFF00U);
  } else {
    std::uint64_t pairs = ((word << 4U) | (word >> 8U)) & 0x00FF00FF00FF00FFU;
    pairs = (pairs | (pairs >> 8U)) & 0x0000FFFF0000FFFFU;
    return (pairs | (pairs >> 16U)) & 0xFFFFFFFFU;
  }
}

// A row of indices renumbered when `kRenumbered` and packed to kDepth bits,
// the first pixel in the highest bits of its byte and the last byte's spare
// bits 0.
template <int kDepth, bool kRenumbered>
void PackRow(std::span<const std::uint8_t> indices, const Renumbering& renumbered, std::uint8_t* out) {
  const std::uint8_t* in = indices.data();
  const std::size_t eights = indices.size() / 8;
  for (std::size_t e = 0; e < eights; ++e, in += 8, out += kDepth) {
    const std::uint64_t pixels = kRenumbered ? EightPixels(in, renumbered) : EightPixels(in);
    StoreLowBytes(PackedEight<kDepth>(pixels), out, kDepth);
  }
  const std::size_t left = indices.size() - eights * 8;
  if (left == 0) return;
  // The last pixels, made eight with index 0, fill only the bytes they need.
  std::array<std::uint8_t, 8> last{};
  for (std::size_t k = 0; k < left; ++k) last[k] = kRenumbered ? renumbered[in[k]] : in[k];
  StoreLowBytes(PackedEight<kDepth>(EightPixels(last.data())), out, (left * kDepth + 7) / 8);
}

using RowPacker = void (*)(std::span<const std::uint8_t>, const Renumbering&, std::uint8_t*);

// A row of 8-bit indices renumbered.
void RenumberRow(std::span<const std::uint8_t> indices, const Renumbering& renumbered, std::uint8_t* out) {
  for (const std::uint8_t index : indices) *out++ = renumbered[index];
}

// The packer of rows of `depth` bits; at 8 bits there is only renumbering
// to do.
RowPacker PackerFor(int depth, bool renumbering) {
  switch (depth) {
    case 1: return renumbering ? PackRow<1, true> : PackRow<1, false>;
    case 2: return renumbering ? PackRow<2, true> : PackRow<2, false>;
    case 4: return renumbering ? PackRow<4, true> : PackRow<4, false>;
    default: return RenumberRow;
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
  // Where the colours left out come after those kept (as those an inverting
  // mode made), every index is the file's already.
  bool renumbering = false;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (canvas.PixelsOfColour(static_cast<std::uint8_t>(i)) == 0) continue;
    renumbered[i] = static_cast<std::uint8_t>(layout.palette.size());
    renumbering = renumbering || renumbered[i] != i;
    const Colour c = colours[i];
    layout.palette.push_back({Red(c), Green(c), Blue(c)});
  }
  layout.bitDepth = SmallestBitDepth(layout.palette.size());

  // At 8 bits, the canvas's rows of such indices are the file's rows.
  if (layout.bitDepth == 8 && !renumbering) {
    layout.row = [&](std::int32_t y) { return canvas.Row(y).data(); };
    return EncodeOrNothing(layout);
  }
  const int perByte = 8 / layout.bitDepth;
  std::vector<std::uint8_t> row((static_cast<std::size_t>(size.width) + perByte - 1) / perByte);
  const RowPacker pack = PackerFor(layout.bitDepth, renumbering);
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
