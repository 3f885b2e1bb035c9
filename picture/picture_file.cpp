#include "picture/picture_file.h"

#include <cctype>
#include <string>

#include "picture/atomic_file.h"
#include "picture/pdf_writer.h"
#include "picture/png_writer.h"
#include "picture/smooth_render.h"
#include "picture/svg_writer.h"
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

WriteOutcome WriteSmoothPngFile(const Picture& picture, ClientSize size, const std::filesystem::path& path) {
  const std::vector<std::uint8_t> png = EncodePng(RenderSmoothPicture(picture, size));
  if (png.empty()) return WriteOutcome::Failed(WriteFailure::kOther);
  return WriteFileReplacing(path, png);
}

}  // namespace

WriteOutcome WritePictureFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                              PictureFileFormat format, const PictureFileSettings& settings) {
  switch (format) {
    case PictureFileFormat::Wmf: return WriteWmfFile(picture, size, path);
    case PictureFileFormat::Svg: return WriteSvgFile(picture, size, path, settings.title);
    case PictureFileFormat::Png:
      if (settings.smooth) return WriteSmoothPngFile(picture, size, path);
      return WritePngFile(picture, size, path, settings.pixelScale, settings.pixelRatio);
    case PictureFileFormat::Pdf: return WritePdfFile(picture, size, path, settings.title);
    case PictureFileFormat::Tex: return WriteTikzFile(picture, size, path, settings.texWidth, settings.title);
  }
  return WriteOutcome::Failed(WriteFailure::kOther);
}

}  // namespace tremolas
