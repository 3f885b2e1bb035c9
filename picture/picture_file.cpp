/*
 * Picks a picture's file format from its extension, reckons the memory its pixels take, and writes
 * the file. WritePictureFile hands WMF, SVG, TikZ and exact PNG pictures to writers that are given
 * the path themselves. PDF and smooth PNG pictures are first encoded in memory and then go through
 * WriteEncoded, which puts the bytes in place.
 */
#include "picture/picture_file.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "picture/atomic_file.h"
#include "picture/cairo_drawing.h"
#include "picture/pdf_writer.h"
#include "picture/png_writer.h"
#include "picture/smooth_render.h"
#include "picture/svg_writer.h"
#include "picture/tikz_writer.h"
#include "picture/wmf_writer.h"

namespace tremolas {

std::optional<PictureFileFormat> PictureFileFormatOf(const std::filesystem::path& path) {
  // The extension keeps its dot and is the last one: "plot.v2.PDF" gives ".pdf" below, and a name
  // without one gives an empty string, which matches no format.
  std::string extension = path.extension().string();
  // std::tolower is undefined for a negative value, which a plain char outside ASCII may be.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".wmf") return PictureFileFormat::Wmf;
  if (extension == ".svg") return PictureFileFormat::Svg;
  if (extension == ".png") return PictureFileFormat::Png;
  if (extension == ".pdf") return PictureFileFormat::Pdf;
  if (extension == ".tex") return PictureFileFormat::Tex;
  return std::nullopt;
}

namespace {

WriteOutcome WriteEncoded(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
  // An encoder that fails gives no bytes; stopping here leaves a file already at the path as it
  // was.
  if (bytes.empty()) return WriteOutcome::Failed(WriteFailure::kNotDrawn);
  return WriteFileReplacing(path, bytes);
}

WriteOutcome WriteSmoothPngFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                                const PictureFileSettings& settings) {
  const std::optional<PixelCanvas> smooth =
      RenderSmoothPictureIfAvailable(picture, size, settings.pixelScale, settings.pixelRatio);
  if (!smooth) return WriteOutcome::Failed(WriteFailure::kNotDrawn);
  return WriteEncoded(EncodePng(*smooth), path);
}

}  // namespace

std::uint64_t PictureFileMemory(ClientSize size, PictureFileFormat format, const PictureFileSettings& settings) {
  if (format != PictureFileFormat::Png) return 0;
  const auto side = [&settings](std::int32_t pixels) {
    // The pixel ratio enlarges the canvas of a smooth picture only; an exact one counts it as 1.
    const std::int32_t ratio = settings.smooth ? std::max(settings.pixelRatio, 1) : 1;
    return static_cast<std::uint64_t>(std::max(pixels, 0)) * static_cast<std::uint64_t>(settings.pixelScale) *
           static_cast<std::uint64_t>(ratio);
  };
  // For 1000 by 800 at ratio 1, an exact picture takes 3,200,000 bytes at scale 1 and also at
  // scale 2, where four times the pixels take a byte each; a smooth one at scale 1 takes
  // 6,400,000.
  const std::uint64_t pixels = side(size.width) * side(size.height);
  // A smooth picture is drawn by cairo and copied out, 4 bytes a pixel each;
  // an exact one takes a byte a pixel, or at scale 1, if its colours do not
  // fit a palette, 4 bytes a pixel in their place.
  if (settings.smooth) return pixels * 2 * PixelCanvas::kBytesPerPixel;
  return settings.pixelScale == 1 ? pixels * PixelCanvas::kBytesPerPixel : pixels;
}

WriteOutcome WritePictureFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                              PictureFileFormat format, const PictureFileSettings& settings) {
  switch (format) {
    case PictureFileFormat::Wmf: return WriteWmfFile(picture, size, path, settings.paper);
    case PictureFileFormat::Svg: return WriteSvgFile(picture, size, path, settings.paper, settings.title);
    case PictureFileFormat::Png:
      if (settings.smooth) return WriteSmoothPngFile(picture, size, path, settings);
      return WritePngFile(picture, size, path, settings.pixelScale, settings.pixelRatio);
    case PictureFileFormat::Pdf:
      return WriteEncoded(EncodePdfIfAvailable(picture, size, settings.paper, settings.title), path);
    case PictureFileFormat::Tex:
      return WriteTikzFile(picture, size, path, settings.paper, settings.texWidth, settings.title);
  }
  // Reached only with a value outside the enumeration, as each case returns.
  return WriteOutcome::Failed(WriteFailure::kOther);
}

}  // namespace tremolas
