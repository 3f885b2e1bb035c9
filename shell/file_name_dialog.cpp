#include "shell/file_name_dialog.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "picture/atomic_file.h"
#include "shell/memory_guarded_dialog.h"
#include "shell/message_catalogue.h"
#include "shell/show_error.h"
#include "shell/text_prefix.h"

namespace tremolas {
namespace {

using namespace file_dialog_id;
namespace fs = std::filesystem;

// The most characters of the proposed path's extension kept as the default
// one (its dot included).
constexpr std::size_t kExtensionLength = 4;
constexpr std::string_view kEveryFile = "*.*";

// The position just after the last "/", or the start of the text.
std::size_t FileNamePart(std::string_view text) {
  const std::size_t slash = text.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The position of the first "." of the name part, or the end of the text. A
// dot that begins a name marks a hidden file, not an extension.
std::size_t ExtensionPart(std::string_view text) {
  const std::size_t name = FileNamePart(text);
  if (name == text.size()) return name;
  const std::size_t dot = text.find('.', name + 1);
  return dot == std::string_view::npos ? text.size() : dot;
}

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// Whether the system takes the full path: each name and the whole within
// their limits.
bool FitsTheSystem(const fs::path& path) {
  if (path.native().size() > kLongestPath) return false;
  return std::all_of(path.begin(), path.end(),
                     [](const fs::path& part) { return part.native().size() <= kLongestFileName; });
}

// The list shows folders in brackets, and the two places that stand where
// drives would, the root and the home folder, between dashes.
std::string Bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

bool ShownBefore(const std::string& a, const std::string& b) {
  const int folded = ::strcasecmp(a.c_str(), b.c_str());
  return folded != 0 ? folded < 0 : a < b;
}

}  // namespace

FileDialogPlaces SystemPlaces() {
  FileDialogPlaces places;
  std::error_code error;
  places.current = fs::current_path(error);
  if (error) places.current = "/";
  if (const char* home = std::getenv("HOME"); home && *home) {
    places.home = home;
  } else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
    places.home = user->pw_dir;
  } else {
    places.home = "/";
  }
  return places;
}

FileNameDialog::FileNameDialog(std::string& filePath, MessageDisplay& sounds, FileDialogPlaces places)
    : filePath_(filePath), sounds_(sounds), places_(std::move(places)) {}

void FileNameDialog::OnInit(DialogControls& dialog) {
  // A character takes at least a byte: the field never stops a path the system takes.
  dialog.LimitText(kName, kLongestPath);
  pathText_ = filePath_;
  defaultExtension_ =
      std::string(CharacterPrefix(std::string_view(pathText_).substr(ExtensionPart(pathText_)), kExtensionLength));
  if (!UpdateListBoxes(dialog)) {
    pathText_ = kEveryFile;
    UpdateListBoxes(dialog);
  }
  SelectFileName(dialog);
}

fs::path FileNameDialog::Folder(std::string_view text) const {
  if (text == "~" || text.starts_with("~/")) return places_.home / fs::path(text.substr(1)).relative_path();
  const fs::path path(text);
  return path.is_absolute() ? path : places_.current / path;
}

std::string FileNameDialog::FullPath(std::string_view text) const {
  if (text.empty()) return places_.current.string();
  return Folder(text).lexically_normal().string();
}

bool FileNameDialog::UpdateListBoxes(DialogControls& dialog) {
  const std::string_view folderText = std::string_view(pathText_).substr(0, FileNamePart(pathText_));
  fs::path folder = Folder(folderText).lexically_normal();
  if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  std::error_code error;
  fs::directory_iterator listing(folder, error);
  if (error) return false;

  std::vector<Entry> entries{{"[-/-]", "/", kRootFolderName}, {"[-~-]", "~/", kHomeFolderName}};
  if (folder.has_relative_path()) entries.push_back({"[..]", "../", kParentFolderName});
  // A folder that cannot be read to its end is treated as one that cannot be
  // opened, not thrown out of the dialog.
  for (; listing != fs::directory_iterator(); listing.increment(error)) {
    if (error) return false;
    const std::string name = listing->path().filename().string();
    std::error_code kindError;
    if (name.starts_with('.') || !listing->is_directory(kindError)) continue;
    entries.push_back({Bracketed(name), name + "/", kFolderName + name});
  }
  if (error) return false;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return ShownBefore(a.shown, b.shown); });
  entries_ = std::move(entries);
  std::vector<ListEntry> shown;
  for (const Entry& entry : entries_) shown.push_back({entry.shown, entry.spoken});
  dialog.SetListItems(kDirectories, shown);

  places_.current = folder;
  dialog.SetText(kDirectory, folder.string());
  fileSpec_ = pathText_.substr(FileNamePart(pathText_));
  pathText_ = fileSpec_;
  UpdateFileName(dialog);
  dialog.SetFocus(kName);
  return true;
}

void FileNameDialog::UpdateFileName(DialogControls& dialog) {
  dialog.SetText(kName, pathText_);
  dialog.Enable(kAccept, !pathText_.empty());
  dialog.SelectText(kName);
}

void FileNameDialog::SelectFileName(DialogControls& dialog) {
  dialog.SelectText(kName);
  dialog.SetFocus(kName);
}

void FileNameDialog::OnNotify(DialogControls& dialog, std::int16_t id, ControlNotification notification) {
  if (id == kName && notification == ControlNotification::kTextEdited) {
    dialog.Enable(kAccept, !dialog.Text(kName).empty());
    return;
  }
  if (id != kDirectories) return;
  const std::optional<std::size_t> selected = dialog.SelectedListItem(kDirectories);
  if (!selected || *selected >= entries_.size()) return;
  pathText_ = entries_[*selected].chosen + fileSpec_;
  if (notification == ControlNotification::kDoubleClicked) {
    UpdateListBoxes(dialog);
  } else {
    UpdateFileName(dialog);
  }
}

void FileNameDialog::OnCommand(DialogControls& dialog, std::int16_t id) {
  if (id == kAccept) {
    Accept(dialog);
  } else if (id == kCancel) {
    dialog.EndDialog(DialogOutcome::kCancelled);
  }
}

void FileNameDialog::Accept(DialogControls& dialog) {
  const std::string typed = dialog.Text(kName);
  const std::string full = FullPath(typed);
  const bool folderNamed = full.ends_with('/');
  if (!folderNamed && !HasWildcard(full) && dialog.FocusedControl() != kDirectories) {
    // A name that is a folder enters it.
    pathText_ = full + "/" + fileSpec_;
    if (UpdateListBoxes(dialog)) return;
    pathText_ = full;
    if (ExtensionPart(pathText_) == pathText_.size()) pathText_ += defaultExtension_;
    if (Confirmed(pathText_)) {
      filePath_ = pathText_;
      dialog.EndDialog(DialogOutcome::kAccepted);
    } else {
      SelectFileName(dialog);
    }
    return;
  }
  pathText_ = folderNamed ? full + fileSpec_ : full;
  if (!UpdateListBoxes(dialog)) {
    sounds_.Beep(Sound::Default);
    SelectFileName(dialog);
  }
}

bool FileNameDialog::Confirmed(const std::string& path) {
  if (!FitsTheSystem(path)) {
    sounds_.ShowMessageBox(kErrorTitle, kNameTooLongText, MessageIcon::Error);
    return false;
  }
  std::error_code error;
  // Said here, the dialog still holds the name and folder typed for correcting.
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty() && !fs::exists(folder, error) && !error) {
    ShowError(sounds_, error::kPictureNotWritten, path + ": " + WriteFailureText(WriteFailure::kNoSuchFolder));
    return false;
  }
  if (!fs::exists(path, error)) return true;
  return sounds_.AskYesNo(kProgramTitle, kReplaceQuestion + path + "?", MessageIcon::Question);
}

bool FileSave(WindowSystem& window, std::string& filePath) {
  FileNameDialog dialog(filePath, window, SystemPlaces());
  return RunMemoryGuardedDialog(window, DialogKind::kFileSave, dialog) == DialogOutcome::kAccepted;
}

}  // namespace tremolas
