/*
 * Replays the canvas's picture into a file during a screen refresh and reports a failed write.
 */
#include "shell/save_picture.h"

#include <filesystem>

#include "picture/picture_file.h"
#include "shell/caption.h"
#include "shell/message_catalogue.h"
#include "shell/show_error.h"

namespace tremolas {

bool SavePicture(Program& program, MessageDisplay& messages) {
  const std::filesystem::path path(program.state().photoFileName);
  Canvas& canvas = program.canvas();
  const ClientSize size = canvas.Screen().Size();
  const PictureFileSettings settings{.title = PictureTitle(program.state()),
                                     .pixelRatio = program.state().metrics.pixelRatio};
  // Starts as a failure, so a refresh that never runs the callback is not taken for a saved
  // picture.
  WriteOutcome outcome = WriteOutcome::Failed(WriteFailure::kOther);
  canvas.RefreshPicture(ScreenRefresh::kClearedFirst, [&](const Picture& picture) {
    // A name whose ending gives no format falls back to the metafile.
    outcome =
        WritePictureFile(picture, size, path, PictureFileFormatOf(path).value_or(PictureFileFormat::Wmf), settings);
  });
  if (!outcome) ShowError(messages, error::kPictureNotWritten, path.string() + WriteFailureDetail(outcome));
  return static_cast<bool>(outcome);
}

}  // namespace tremolas
