#include "shell/save_picture.h"

#include <filesystem>

#include "picture/picture_file.h"
#include "shell/show_error.h"

namespace tremolas {

bool SavePicture(Program& program, MessageDisplay& messages) {
  const std::filesystem::path path(program.state().photoFileName);
  Canvas& canvas = program.canvas();
  const ClientSize size = canvas.Screen().Size();
  bool written = false;
  canvas.RefreshPicture(true, [&](const Picture& picture) {
    written = WritePictureFile(picture, size, path, PictureFileFormatOf(path).value_or(PictureFileFormat::Wmf));
  });
  if (!written) ShowError(messages, error::kPictureNotWritten, path.string());
  return written;
}

}  // namespace tremolas
