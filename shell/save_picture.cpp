#include "shell/save_picture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "picture/picture_file.h"
#include "shell/show_error.h"

namespace tremolas {
namespace {

bool NamesPdf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".pdf";
}

}  // namespace

bool SavePicture(Program& program, PrintSupport& printing, MessageDisplay& messages) {
  const std::filesystem::path path(program.state().photoFileName);
  Canvas& canvas = program.canvas();
  const ClientSize size = canvas.Screen().Size();
  bool written = false;
  canvas.RefreshPicture(true, [&](const Picture& picture) {
    if (NamesPdf(path)) {
      written = printing.WritePdfFile(picture, size, path);
    } else {
      written = WritePictureFile(picture, size, path, PictureFileFormatOf(path).value_or(PictureFileFormat::Wmf));
    }
  });
  if (!written) ShowError(messages, error::kPictureNotWritten, path.string());
  return written;
}

}  // namespace tremolas
