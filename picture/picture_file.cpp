#include "picture/picture_file.h"

#include <cctype>
#include <string>

#include "picture/atomic_file.h"
#include "picture/pdf_writer.h"
#include "picture/png_writer.h"
#include "picture/smooth_render.h"
#include "picture/svg_writer.h"
#include "picture/tikz_writer.h"
#include "picture/wmf_writer.h"

namespace tremolas {

std::optional<PictureFileFormat> PictureFileFormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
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
  if (bytes.empty()) return WriteOutcome::Failed(WriteFailure::kNotDrawn);
  return WriteFileReplacing(path, bytes);
}

WriteOutcome WriteSmoothPngFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                                const PictureFileSettings& settings) {
  const std::optional<PixelCanvas> smooth =
      RenderSmoothPicture(picture, size, settings.pixelScale, settings.pixelRatio);
  if (!smooth) return WriteOutcome::Failed(WriteFailure::kNotDrawn);
  return WriteEncoded(EncodePng(*smooth), path);
}

}  // namespace

WriteOutcome WritePictureFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                              PictureFileFormat format, const PictureFileSettings& settings) {
  switch (format) {
    case PictureFileFormat::Wmf: return WriteWmfFile(picture, size, path);
    case PictureFileFormat::Svg: return WriteSvgFile(picture, size, path, settings.paper, settings.title);
    case PictureFileFormat::Png:
      if (settings.smooth) return WriteSmoothPngFile(picture, size, path, settings);
      return WritePngFile(picture, size, path, settings.pixelScale, settings.pixelRatio);
    case PictureFileFormat::Pdf: return WriteEncoded(EncodePdf(picture, size, settings.paper, settings.title), path);
    case PictureFileFormat::Tex:
      return WriteTikzFile(picture, size, path, settings.paper, settings.texWidth, settings.title);
  }
  return WriteOutcome::Failed(WriteFailure::kOther);
}

}  // namespace tremolas
