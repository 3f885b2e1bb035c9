#include "picture/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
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
#include <variant>

#include "picture/fnv1a.h"
#include "picture/live_temporaries.h"
#include "picture/open_file.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

// Symbolic links followed to the file they name, as the system allows.
constexpr int kMostLinks = 40;
constexpr std::string_view kTemporaryMark = ".tremolas-";
constexpr std::size_t kTailSize = 6;
constexpr std::string_view kKeptCopyTail = "previo";
// Temporaries of one target tried in turn: more than writers of one name
// ever run at once.
constexpr int kMostTemporaries = 100000;

WriteStepHook stepHook = nullptr;
bool namedTemporariesOnly = false;

void Step() {
  if (stepHook != nullptr) stepHook();
}

WriteOutcome Failure() { return WriteOutcome::FromErrno(errno); }

bool WriteAllAt(int fd, std::span<const std::uint8_t> bytes, off_t offset) {
  while (!bytes.empty()) {
    Step();
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

// What a file is filled with: bytes, or the whole contents of another open
// file, copied by the system.
struct FileContents {
  int fd;
};
using Contents = std::variant<std::span<const std::uint8_t>, FileContents>;

std::optional<off_t> SizeOf(const Contents& contents) {
  if (const auto* bytes = std::get_if<std::span<const std::uint8_t>>(&contents)) {
    return static_cast<off_t>(bytes->size());
  }
  struct stat status {};
  if (::fstat(std::get<FileContents>(contents).fd, &status) != 0) return std::nullopt;
  return status.st_size;
}

// Writes the contents at the start of the file `fd`, `size` bytes.
bool WriteContents(int fd, const Contents& contents, off_t size) {
  if (const auto* bytes = std::get_if<std::span<const std::uint8_t>>(&contents)) return WriteAllAt(fd, *bytes, 0);
  if (::lseek(fd, 0, SEEK_SET) != 0) return false;
  off_t done = 0;
  while (done < size) {
    Step();
    const ssize_t copied =
        ::sendfile(fd, std::get<FileContents>(contents).fd, &done, static_cast<std::size_t>(size - done));
    if (copied < 0 && errno == EINTR) continue;
    if (copied < 0) return false;
    if (copied == 0) {
      errno = EIO;  // the file was cut short meanwhile
      return false;
    }
  }
  return true;
}

// The permissions a newly created file gets: rw-r--r-- less the umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

fs::path FolderOf(const fs::path& path) { return path.parent_path().empty() ? fs::path(".") : path.parent_path(); }

// A link in a folder that everyone may write into and that is sticky is
// followed only when it belongs to the user or to the folder's owner, as
// the system does itself, so that another user's link cannot send the write
// to a file of the user's elsewhere.
bool MayFollow(const fs::path& link, const struct stat& status) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || status.st_uid == ::geteuid() || status.st_uid == folder.st_uid;
}

// The file a name stands for: the end of its chain of symbolic links, which
// need not exist yet.
std::variant<fs::path, WriteFailure> FinalTarget(fs::path path) {
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return path;
      return *Failure().failure();
    }
    if (!S_ISLNK(status.st_mode)) return path;
    if (!MayFollow(path, status)) return WriteFailure::kUntrustedLink;
    std::error_code error;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return *WriteOutcome::FromErrno(error.value()).failure();
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return WriteFailure::kOther;
}

// A fixed digest of the name, the same from one run to the next.
std::string NameDigest(std::string_view name) {
  Fnv1a hash;
  for (const char c : name) hash.Byte(static_cast<std::uint8_t>(c));
  std::array<char, 16> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), hash.Digest(), 16).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  return std::string(digits.size() - count, '0') + std::string(digits.data(), count);
}

}  // namespace

std::string TemporaryNamePrefix(const fs::path& target) {
  const std::string name = target.filename().string();
  const std::string digest = NameDigest(name);
  const std::size_t room = kLongestFileName - 2 - digest.size() - kTemporaryMark.size() - kTailSize;
  std::size_t cut = std::min(name.size(), room);
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return "." + name.substr(0, cut) + "." + digest + std::string(kTemporaryMark);
}

fs::path KeptCopyOf(const fs::path& target) {
  return target.parent_path() / (TemporaryNamePrefix(target) + std::string(kKeptCopyTail));
}

void SetWriteStepHook(WriteStepHook hook) { stepHook = hook; }

void UseNamedTemporariesOnly(bool only) { namedTemporariesOnly = only; }

namespace {

// The name of the temporary of `target` in the place `index`.
fs::path TemporaryName(const fs::path& target, int index) {
  std::array<char, kTailSize> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  return target.parent_path() /
         (TemporaryNamePrefix(target) + std::string(kTailSize - count, '0') + std::string(digits.data(), count));
}

// A writer holds the lock of its temporary until it has renamed it, so a
// temporary whose lock may be taken is one whose writer is gone. It is
// removed only while this process holds the lock and the name is still that
// file. True when the name may be tried again.
bool RemoveIfStale(const fs::path& name) {
  const OpenFile file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file) return errno == ENOENT;
  if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0) return false;
  struct stat opened {};
  struct stat named {};
  if (::fstat(file.fd(), &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
  if (::lstat(name.c_str(), &named) != 0) return errno == ENOENT;
  if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) return true;
  Step();
  return ::unlink(name.c_str()) == 0 || errno == ENOENT;
}

// Gives the new file the old one's permissions, owner and group; the owner
// only where the user may (root, or the owner himself), else the group.
// Where not even the group can be kept, the new file is in the user's own
// group, which is not given what the old group might do.
void KeepAttributes(int fd, const struct stat& old) {
  Step();
  mode_t mode = old.st_mode & 07777;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
  }
  // After chown, which may drop the set-id bits.
  ::fchmod(fd, mode);
}

// Gives a new file its attributes and contents, on the disk.
bool Fill(int fd, const Contents& contents, const struct stat* old) {
  if (old != nullptr) {
    KeepAttributes(fd, *old);
  } else {
    Step();
    ::fchmod(fd, NewFileMode());
  }
  const std::optional<off_t> size = SizeOf(contents);
  if (!size || !WriteContents(fd, contents, *size)) return false;
  Step();
  return ::fsync(fd) == 0;
}

// Puts the temporary at `name`, held open and locked by this process, in
// the place of `place`; the name is removed if that fails.
WriteOutcome RenameOver(const fs::path& name, const fs::path& place) {
  const LiveTemporary live(name.string());
  Step();
  if (std::rename(name.c_str(), place.c_str()) == 0) return WriteOutcome::Written();
  const WriteOutcome failure = Failure();
  Step();
  ::unlink(name.c_str());
  return failure;
}

// Gives the file without a name `fd` the name `name`; false, with errno
// set, when it cannot.
bool NameUnnamedFile(int fd, const fs::path& name) {
  const std::string own = "/proc/self/fd/" + std::to_string(fd);
  Step();
  if (::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT || ::access("/proc/self/fd", F_OK) == 0) return false;
  // Without /proc, where the user may link a file by its descriptor.
  Step();
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// The write through a temporary file with a name beside the target, for
// file systems that make no file without one.
WriteOutcome ReplaceThroughNamedTemporary(const fs::path& place, const Contents& contents, const struct stat* old) {
  for (int index = 0; index < kMostTemporaries;) {
    const fs::path name = TemporaryName(place, index);
    Step();
    const OpenFile file(::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file) {
      if (errno != EEXIST) return Failure();
      if (!RemoveIfStale(name)) ++index;
      continue;
    }
    const LiveTemporary live(name.string());
    struct stat status {};
    // Another writer may have taken the file for a stale one before it was locked.
    if (::flock(file.fd(), LOCK_EX) != 0 || ::fstat(file.fd(), &status) != 0) return Failure();
    if (status.st_nlink == 0) continue;
    if (!Fill(file.fd(), contents, old)) {
      const WriteOutcome failure = Failure();
      Step();
      ::unlink(name.c_str());
      return failure;
    }
    return RenameOver(name, place);
  }
  return WriteOutcome::Failed(WriteFailure::kOther);
}

// Errors of a file system, or a system, that makes no file without a name.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Writes a new file and puts it in the place of `place`, `old` the status of
// the file there, if any.
WriteOutcome Replace(const fs::path& place, const Contents& contents, const struct stat* old) {
  if (namedTemporariesOnly) return ReplaceThroughNamedTemporary(place, contents, old);
  Step();
  const OpenFile file(::open(FolderOf(place).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (!file) {
    if (NoUnnamedFiles(errno)) return ReplaceThroughNamedTemporary(place, contents, old);
    return Failure();
  }
  // Locked before it has a name, so that no one takes it for a stale temporary.
  if (::flock(file.fd(), LOCK_EX) != 0) return Failure();
  if (!Fill(file.fd(), contents, old)) return Failure();
  // A new name is given to the file directly; an existing one, or one that
  // appeared meanwhile, is replaced through a temporary name.
  if (old == nullptr) {
    if (NameUnnamedFile(file.fd(), place)) return WriteOutcome::Written();
    if (errno != EEXIST) {
      return NoUnnamedFiles(errno) ? ReplaceThroughNamedTemporary(place, contents, old) : Failure();
    }
  }
  for (int index = 0; index < kMostTemporaries;) {
    const fs::path name = TemporaryName(place, index);
    if (NameUnnamedFile(file.fd(), name)) return RenameOver(name, place);
    if (errno != EEXIST) return Failure();
    if (!RemoveIfStale(name)) ++index;
  }
  return WriteOutcome::Failed(WriteFailure::kOther);
}

// Writes `contents` over those of the open file `fd`. The room for them is
// taken first, so that a full disk leaves the old ones whole.
bool RewriteContents(int fd, const Contents& contents) {
  const std::optional<off_t> size = SizeOf(contents);
  if (!size) return false;
  Step();
  if (const int error = ::posix_fallocate(fd, 0, *size); error != 0 && error != EOPNOTSUPP && error != EINVAL) {
    errno = error;
    return false;
  }
  if (!WriteContents(fd, contents, *size)) return false;
  Step();
  if (::ftruncate(fd, *size) != 0) return false;
  Step();
  return ::fsync(fd) == 0;
}

bool SyncFolder(const fs::path& folder) {
  const OpenFile file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return file && ::fsync(file.fd()) == 0;
}

// A file put in its place by a new name: the folder is synced too, so that
// after a crash the name shows the new file, not the old one or none.
WriteOutcome Durable(const WriteOutcome& outcome, const fs::path& place) {
  if (outcome && !SyncFolder(FolderOf(place))) return Failure();
  return outcome;
}

// Rewrites in place a file with several names, so that every name shows the
// new contents. The old ones stay in a copy beside the file, whole, until
// the new ones are: after a crash the copy is there, and this function puts
// it back first the next time. Writers of the same file take turns.
WriteOutcome RewriteKeepingACopy(const fs::path& place, std::span<const std::uint8_t> bytes) {
  const OpenFile file(::open(place.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!file) return Failure();
  struct stat status {};
  if (::flock(file.fd(), LOCK_EX) != 0 || ::fstat(file.fd(), &status) != 0) return Failure();
  if (!S_ISREG(status.st_mode)) return WriteOutcome::Failed(WriteFailure::kNotAFile);
  const fs::path copy = KeptCopyOf(place);
  if (const OpenFile earlier(::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)); earlier) {
    struct stat copyStatus {};
    if (::fstat(earlier.fd(), &copyStatus) != 0 || !S_ISREG(copyStatus.st_mode)) {
      return WriteOutcome::Failed(WriteFailure::kOther);
    }
    if (!RewriteContents(file.fd(), FileContents{earlier.fd()})) return Failure();
    Step();
    ::unlink(copy.c_str());
  }
  const WriteOutcome copied = Replace(copy, FileContents{file.fd()}, &status);
  // In a folder the user may not write, the file he may write is rewritten
  // without a copy, as the shell's > would rewrite it.
  if (!copied && copied.failure() != WriteFailure::kNoPermission) return copied;
  if (!copied) return RewriteContents(file.fd(), bytes) ? WriteOutcome::Written() : Failure();
  if (!SyncFolder(FolderOf(place))) return Failure();
  if (!RewriteContents(file.fd(), bytes)) {
    const WriteOutcome failure = Failure();
    // The old contents back, where the disk still takes them.
    if (const OpenFile kept(::open(copy.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        kept && RewriteContents(file.fd(), FileContents{kept.fd()})) {
      Step();
      ::unlink(copy.c_str());
    }
    return failure;
  }
  Step();
  ::unlink(copy.c_str());
  return WriteOutcome::Written();
}

}  // namespace

WriteOutcome WriteFileReplacing(const fs::path& target, std::span<const std::uint8_t> bytes) {
  if (target.filename().empty()) return WriteOutcome::Failed(WriteFailure::kFolderInTheWay);
  const std::variant<fs::path, WriteFailure> resolved = FinalTarget(target);
  if (const WriteFailure* failure = std::get_if<WriteFailure>(&resolved)) return WriteOutcome::Failed(*failure);
  const fs::path& place = std::get<fs::path>(resolved);
  if (place.filename().string().size() > kLongestFileName) return WriteOutcome::Failed(WriteFailure::kNameTooLong);
  struct stat old {};
  if (::lstat(place.c_str(), &old) != 0) {
    return errno == ENOENT ? Durable(Replace(place, bytes, nullptr), place) : Failure();
  }
  if (S_ISDIR(old.st_mode)) return WriteOutcome::Failed(WriteFailure::kFolderInTheWay);
  if (!S_ISREG(old.st_mode)) return WriteOutcome::Failed(WriteFailure::kNotAFile);
  // The file's mode and owner say whether the user may change it, as the
  // shell's > would read them, though replacing it needs only the folder.
  if (::faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) != 0) return Failure();
  if (old.st_nlink > 1) return RewriteKeepingACopy(place, bytes);
  return Durable(Replace(place, bytes, &old), place);
}

}  // namespace tremolas
