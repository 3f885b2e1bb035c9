#pragma once

#include <cstdint>
#include <optional>

namespace tremolas {

// Why a file could not be written, as far as the system says.
enum class WriteFailure : std::uint8_t {
  kDiskFull,        // no room left on the disk, or over the user's quota
  kNoPermission,    // the user may not write there
  kReadOnlyPlace,   // the disk or folder is read-only
  kNoSuchFolder,    // the folder of the name does not exist
  kNotAFolder,      // the path goes through something that is not a folder
  kNameTooLong,     // longer than the system takes
  kFolderInTheWay,  // the name is that of a folder
  kNotAFile,        // the name is that of a device, a pipe or a socket
  kUntrustedLink,   // another user's link in a folder shared by all
  kNotDrawn,        // the picture could not be drawn in the file's format
  kOther,           // anything else
};

// The end of writing a file: written, or the reason it was not.
class [[nodiscard]] WriteOutcome {
 public:
  static WriteOutcome Written() { return WriteOutcome(std::nullopt); }
  static WriteOutcome Failed(WriteFailure failure) { return WriteOutcome(failure); }
  // The failure an errno value stands for.
  static WriteOutcome FromErrno(int error);

  explicit operator bool() const { return !failure_; }
  [[nodiscard]] std::optional<WriteFailure> failure() const { return failure_; }

 private:
  explicit WriteOutcome(std::optional<WriteFailure> failure) : failure_(failure) {}
  std::optional<WriteFailure> failure_;
};

}  // namespace tremolas
