#include "picture/png_writer.h"

#include <zlib.h>

#include <array>
#include <string_view>

#include "picture/atomic_file.h"

namespace tremolas {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgb = 2;
constexpr std::uint8_t kFilterNone = 0;

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelCanvas& canvas) {
  const ClientSize size = canvas.Size();
  if (size.width <= 0 || size.height <= 0) return {};

  // Each row: the filter byte, then red, green, blue per pixel.
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(size.width) * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve(rowBytes * size.height);
  const std::span<const std::uint8_t> rgbx = canvas.Rgbx();
  for (std::size_t i = 0; i < rgbx.size(); i += PixelCanvas::kBytesPerPixel) {
    if (i % (static_cast<std::size_t>(size.width) * PixelCanvas::kBytesPerPixel) == 0) {
      raw.push_back(kFilterNone);
    }
    raw.insert(raw.end(), rgbx.begin() + i, rgbx.begin() + i + 3);
  }

  uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> compressed(compressedSize);
  if (compress2(compressed.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  compressed.resize(compressedSize);

  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(size.width));
  PutBigEndian(header, static_cast<std::uint32_t>(size.height));
  header.insert(header.end(), {kBitDepth, kColourTypeRgb, 0, 0, 0});

  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", {});
  return png;
}

PixelCanvas RenderPicture(const Picture& picture, ClientSize size) {
  PixelCanvas canvas(size);
  picture.PlayOnto(canvas);
  return canvas;
}

bool WritePngFile(const Picture& picture, ClientSize size, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> png = EncodePng(RenderPicture(picture, size));
  return !png.empty() && WriteFileReplacing(path, png);
}

}  // namespace tremolas
