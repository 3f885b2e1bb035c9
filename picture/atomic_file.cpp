#include "picture/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tremolas {
namespace {

namespace fs = std::filesystem;

// Symbolic links followed to the file they name, as the system allows.
constexpr int kMostLinks = 40;
constexpr std::string_view kTemporaryMark = ".tremolas-";
constexpr std::string_view kUniqueTail = "XXXXXX";

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// The permissions a newly created file gets: rw-r--r-- less the umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

// The file a name stands for: the end of its chain of symbolic links, which
// need not exist yet.
std::optional<fs::path> FinalTarget(fs::path path) {
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

// FNV-1a: a fixed digest of the name, the same from one run to the next.
std::string NameDigest(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  std::array<char, 16> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  return std::string(digits.size() - count, '0') + std::string(digits.data(), count);
}

}  // namespace

std::string TemporaryNamePrefix(const fs::path& target) {
  const std::string name = target.filename().string();
  const std::string digest = NameDigest(name);
  const std::size_t room = kLongestFileName - 2 - digest.size() - kTemporaryMark.size() - kUniqueTail.size();
  std::size_t cut = std::min(name.size(), room);
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return "." + name.substr(0, cut) + "." + digest + std::string(kTemporaryMark);
}

namespace {

// Temporaries of the same target left by writes that were cut off.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + kUniqueTail.size() && name.starts_with(prefix)) {
      fs::remove(entry.path(), error);
    }
  }
}

// Gives the new file the old one's permissions, owner and group; the owner
// only where the user may (root, or the owner himself), else the group.
// Where not even the group can be kept, the new file is in the user's own
// group, which is not given what the old group might do.
void KeepAttributes(int fd, const struct stat& old) {
  mode_t mode = old.st_mode & 07777;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
  }
  // After chown, which may drop the set-id bits.
  ::fchmod(fd, mode);
}

WriteOutcome Failure() { return WriteOutcome::FromErrno(errno); }

// Writes into a file that is not to be replaced: one with several names, or
// a device. The room for the new contents is taken first, so that a full
// disk leaves the old ones whole.
WriteOutcome RewriteInPlace(const fs::path& place, std::span<const std::uint8_t> bytes, const struct stat& old) {
  const int fd = ::open(place.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return Failure();
  const bool regular = S_ISREG(old.st_mode);
  const auto size = static_cast<off_t>(bytes.size());
  if (const int error = regular ? ::posix_fallocate(fd, 0, size) : 0;
      error != 0 && error != EOPNOTSUPP && error != EINVAL) {
    // What was reserved before the failure may have lengthened the file:
    // it gets its old size back, or the run says why it could not.
    const int told = ::ftruncate(fd, old.st_size) == 0 ? error : errno;
    ::close(fd);
    return WriteOutcome::FromErrno(told);
  }
  const bool done = WriteAll(fd, bytes) && (!regular || (::ftruncate(fd, size) == 0 && ::fsync(fd) == 0));
  WriteOutcome outcome = done ? WriteOutcome::Written() : Failure();
  if (::close(fd) != 0 && done) outcome = Failure();
  return outcome;
}

}  // namespace

WriteOutcome WriteFileReplacing(const fs::path& target, std::span<const std::uint8_t> bytes) {
  if (target.filename().empty()) return WriteOutcome::Failed(WriteFailure::kFolderInTheWay);
  const std::optional<fs::path> place = FinalTarget(target);
  if (!place) return WriteOutcome::Failed(WriteFailure::kOther);
  struct stat old {};
  const bool exists = ::stat(place->c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return WriteOutcome::Failed(WriteFailure::kFolderInTheWay);
  if (exists && (!S_ISREG(old.st_mode) || old.st_nlink > 1)) return RewriteInPlace(*place, bytes, old);
  if (place->filename().string().size() > kLongestFileName) return WriteOutcome::Failed(WriteFailure::kNameTooLong);

  const std::string prefix = TemporaryNamePrefix(*place);
  RemoveStaleTemporaries(place->parent_path(), prefix);
  std::string temporary = (place->parent_path() / (prefix + std::string(kUniqueTail))).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Failure();
  if (exists) {
    KeepAttributes(fd, old);
  } else {
    // mkstemp creates the file for its owner only; a picture is an ordinary file.
    ::fchmod(fd, NewFileMode());
  }
  const bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  WriteOutcome outcome = done ? WriteOutcome::Written() : Failure();
  if (::close(fd) != 0 && done) outcome = Failure();
  if (outcome && std::rename(temporary.c_str(), place->c_str()) != 0) outcome = Failure();
  if (!outcome) std::remove(temporary.c_str());
  return outcome;
}

}  // namespace tremolas
