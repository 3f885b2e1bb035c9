#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialog_logic.h"
#include "platform/message_display.h"
#include "platform/window_system.h"
#include "resources/dialog_ids.h"

namespace tremolas {

// Where the dialog starts when the proposed path names no folder, and the
// folder that a leading "~" names.
struct FileDialogPlaces {
  std::filesystem::path current;
  std::filesystem::path home;
};

// The working directory and the user's home folder of this process.
[[nodiscard]] FileDialogPlaces SystemPlaces();

// The logic of the file-name dialog "Guardar Tremola": a name field, the
// current directory and the list of its subdirectories, with "..", the root
// of the file system and the home folder in place of drives. Clicking a list
// entry proposes the name in that folder, double-clicking enters it; a name
// that is a folder, a wildcard or a name ending in "/" lists that folder and
// keeps the dialog open. Any other name ends the dialog with its full path,
// given the extension of the proposed path when it has none, once the user
// agrees to replace a file of that name; a name longer than the system takes
// is refused with a message. Letter case is kept throughout; after a folder is
// listed the focus is on the name field.
class FileNameDialog final : public DialogLogic {
 public:
  // `filePath` is proposed on entry and receives the chosen full path.
  FileNameDialog(std::string& filePath, MessageDisplay& sounds, FileDialogPlaces places);

  void OnInit(DialogControls& dialog) override;
  void OnCommand(DialogControls& dialog, std::int16_t id) override;
  void OnNotify(DialogControls& dialog, std::int16_t id, ControlNotification notification) override;

 private:
  // A list entry as shown, the path text that choosing it gives, and what
  // a screen reader reads of it.
  struct Entry {
    std::string shown;
    std::string chosen;
    std::string spoken;
  };

  // Lists the folder of pathText and makes it the current one; then the
  // name part of pathText is kept as fileSpec and shown. False, with
  // nothing changed, when that folder cannot be listed.
  bool UpdateListBoxes(DialogControls& dialog);
  void UpdateFileName(DialogControls& dialog);
  void SelectFileName(DialogControls& dialog);
  void Accept(DialogControls& dialog);
  // Whether `path` may be taken: refused, with a message, when longer than
  // the system takes; an existing file only when the user agrees to replace
  // it (no by default).
  bool Confirmed(const std::string& path);
  // `text` as a full path against the current folder, "." and ".." resolved.
  std::string FullPath(std::string_view text) const;
  std::filesystem::path Folder(std::string_view text) const;

  std::string& filePath_;
  MessageDisplay& sounds_;
  FileDialogPlaces places_;
  std::string pathText_;
  std::string defaultExtension_;
  std::string fileSpec_;
  std::vector<Entry> entries_;
};

// Runs "Guardar Tremola" on `filePath` from the process's working directory;
// true when a name was accepted, `filePath` then holding its full path.
// Cancelling leaves `filePath` as it was.
[[nodiscard]] bool FileSave(WindowSystem& window, std::string& filePath);

}  // namespace tremolas
