/*
 * Checks WriteFileReplacing against a real folder: what the target holds afterwards, what else
 * lies beside it, and which WriteFailure comes back on a refusal. A test starts in an empty
 * folder, prepares files, links, modes or owners there, writes the same four bytes and reads the
 * folder back. Counting the folder's entries is how a leftover temporary shows. Some checks depend
 * on who runs them: root can give files away and become another user in a child process, while
 * permission bits hold back ordinary users only, so several tests branch on geteuid.
 */
#include "picture/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tremolas {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder. An
    // earlier process with the same id may have ended before TearDown, hence the removal before
    // the folder is made.
    folder_ = fs::temp_directory_path() / ("tremolas_atomic_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A file that cannot be opened reads as an empty string, so comparing with non-empty contents
  // also checks that the file is there.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Counts direct children only, names that start with a dot included. A subfolder is one entry
  // whatever it holds.
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

const std::vector<std::uint8_t> kBytes = {'f', 'o', 't', 'o'};

TEST_F(AtomicFile, ReplacesAnExistingFile) {
  const fs::path target = folder_ / "a.wmf";
  // The unnamed stream is closed at the end of the statement, so the old contents are on file
  // before the write begins.
  std::ofstream(target) << "old contents";
  ASSERT_TRUE(WriteFileReplacing(target, kBytes));
  EXPECT_EQ(Read(target), "foto");
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFile, FailedWriteLeavesNoTraceAndKeepsWhatWasThere) {
  const fs::path occupied = folder_ / "picture.png";
  fs::create_directory(occupied);
  std::ofstream(occupied / "inside") << "kept";
  // The target is a folder with something in it, which a file cannot replace. The count of 1 below
  // then shows that no temporary stayed beside it.
  EXPECT_FALSE(WriteFileReplacing(occupied, kBytes));
  EXPECT_EQ(Read(occupied / "inside"), "kept");
  EXPECT_EQ(EntriesInFolder(), 1u);
  EXPECT_FALSE(WriteFileReplacing(folder_ / "missing" / "b.svg", kBytes));
}

// Follows symbolic links, as stat does. When stat fails the test is marked as failed and the
// caller gets a zeroed struct.
struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

TEST_F(AtomicFile, WritesThroughSymbolicLinksToTheFileTheyName) {
  fs::create_directory(folder_ / "pictures");
  std::ofstream(folder_ / "pictures" / "real.wmf") << "old";
  // A relative link to a relative link, and a link to a file not there yet.
  fs::create_symlink("pictures/real.wmf", folder_ / "middle.wmf");
  // A relative link is resolved from the folder that holds it, not from the working directory:
  // link.wmf leads to middle.wmf and that to pictures/real.wmf.
  fs::create_symlink("middle.wmf", folder_ / "link.wmf");
  fs::create_symlink(folder_ / "pictures" / "new.wmf", folder_ / "dangling.wmf");
  ASSERT_TRUE(WriteFileReplacing(folder_ / "link.wmf", kBytes));
  ASSERT_TRUE(WriteFileReplacing(folder_ / "dangling.wmf", kBytes));
  for (const char* link : {"link.wmf", "middle.wmf", "dangling.wmf"}) {
    EXPECT_TRUE(fs::is_symlink(folder_ / link)) << link;
  }
  EXPECT_EQ(Read(folder_ / "pictures" / "real.wmf"), "foto");
  EXPECT_EQ(Read(folder_ / "pictures" / "new.wmf"), "foto");
  // The folder pictures and the three links; real.wmf and new.wmf lie one level down and are not
  // counted.
  EXPECT_EQ(EntriesInFolder(), 4u);
}

TEST_F(AtomicFile, KeepsTheModeOwnerAndGroupOfTheFileItReplaces) {
  const fs::path target = folder_ / "private.png";
  std::ofstream(target) << "old contents";
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  const bool mayGiveAway = ::geteuid() == 0;
  if (mayGiveAway) {
    // Two different numbers, so that an owner and a group taken for each other would show.
    ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
  }
  ASSERT_TRUE(WriteFileReplacing(target, kBytes));
  const struct stat status = StatusOf(target);
  // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  if (mayGiveAway) {
    EXPECT_EQ(status.st_uid, 4242u);
    EXPECT_EQ(status.st_gid, 4343u);
  }
  // A new file is an ordinary one, readable by others as the umask allows.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(WriteFileReplacing(folder_ / "new.png", kBytes));
  ::umask(mask);
  // 0666 without the bits of 022 is 0644.
  EXPECT_EQ(StatusOf(folder_ / "new.png").st_mode & 07777, 0644u);
}

TEST_F(AtomicFile, AFileWithSeveralNamesIsRewrittenSoThatEveryNameShowsIt) {
  const fs::path first = folder_ / "first.svg";
  std::ofstream(first) << "a much longer old content than the new one";
  // Both names lead to one inode. Renaming a new file over second.svg would leave first.svg with
  // the old contents, so the write has to go into the existing file. The old text is longer than
  // four bytes, so a missing truncation would leave its tail.
  fs::create_hard_link(first, folder_ / "second.svg");
  ASSERT_TRUE(WriteFileReplacing(folder_ / "second.svg", kBytes));
  EXPECT_EQ(Read(first), "foto");
  EXPECT_EQ(Read(folder_ / "second.svg"), "foto");
  EXPECT_EQ(fs::hard_link_count(first), 2u);
  EXPECT_FALSE(fs::exists(KeptCopyOf(folder_ / "second.svg")));
  EXPECT_EQ(EntriesInFolder(), 2u);
}

TEST_F(AtomicFile, NamesUpToTheLimitAreWrittenAndLongerOnesRefused) {
  const std::string accent = "\xC3\xA1";  // á, two bytes
  struct Case {
    std::string name;
    bool fits;
  };
  // The limit is 255 bytes, not characters: 251 + 4 and 220 + 2 + 29 + 4 both make 255, while 252
  // + 4 makes 256.
  const Case cases[] = {
      {std::string(248, 'a'), true},
      {std::string(251, 'b') + ".wmf", true},
      {std::string(220, 'c') + accent + std::string(29, 'c') + ".png", true},  // 255 bytes, á across the cut
      {std::string(252, 'd') + ".wmf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    const WriteOutcome outcome = WriteFileReplacing(folder_ / c.name, kBytes);
    EXPECT_EQ(static_cast<bool>(outcome), c.fits);
    if (c.fits) {
      EXPECT_EQ(Read(folder_ / c.name), "foto");
      // Again, over the file now there.
      EXPECT_TRUE(WriteFileReplacing(folder_ / c.name, kBytes));
    } else {
      EXPECT_EQ(outcome.failure(), WriteFailure::kNameTooLong);
    }
    const std::string prefix = TemporaryNamePrefix(folder_ / c.name);
    // Six more characters complete a temporary's name, and the whole must keep within the same 255
    // bytes even when the target's name already fills them.
    EXPECT_LE(prefix.size() + 6, 255u);
    // 0xC3 is the first byte of á; a dot right after it would mean that the shortened name lost
    // the second byte.
    EXPECT_EQ(prefix.find("\xC3."), std::string::npos) << "a character cut in two";
  }
  // One entry for each name that fits, though each was written twice; the refused name left
  // nothing.
  EXPECT_EQ(EntriesInFolder(), 3u);
}

TEST_F(AtomicFile, ATemporaryOfAWriterThatIsGoneIsRemovedAndOneOfARunningWriterKept) {
  const fs::path target = folder_ / "foto.wmf";
  const std::string prefix = TemporaryNamePrefix(target);
  EXPECT_TRUE(prefix.starts_with(".foto.wmf.")) << prefix;
  EXPECT_NE(prefix.find("tremolas"), std::string::npos) << prefix;
  // Two long names that share their first 221 bytes get temporaries of their own.
  const std::string longName = std::string(240, 'x');
  EXPECT_NE(TemporaryNamePrefix(folder_ / (longName + "1")), TemporaryNamePrefix(folder_ / (longName + "2")));

  std::ofstream(target) << "old";
  // The first place's writer is gone; the second's still writes (it holds
  // the lock), and so does that of another target's.
  std::ofstream(folder_ / (prefix + "000000")) << "half a picture";
  std::ofstream(folder_ / (prefix + "000001")) << "being written";
  const std::string others = TemporaryNamePrefix(folder_ / "otra.wmf") + "000000";
  // Nobody holds a lock on this one. It must stay because its prefix is that of otra.wmf, not of
  // the target written here.
  std::ofstream(folder_ / others) << "someone else's";
  const int running = ::open((folder_ / (prefix + "000001")).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(running, 0);
  // flock locks belong to the open file description, so this one also conflicts with a descriptor
  // that the same process opens anew. No second process is needed to play the running writer.
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  // Where files are made without a name as where they are not.
  for (const bool namedOnly : {false, true}) {
    UseNamedTemporariesOnly(namedOnly);
    // Made again in each round, since the write of the round before has removed it.
    std::ofstream(folder_ / (prefix + "000000")) << "half a picture";
    ASSERT_TRUE(WriteFileReplacing(target, kBytes));
    UseNamedTemporariesOnly(false);
    EXPECT_EQ(Read(target), "foto");
    EXPECT_FALSE(fs::exists(folder_ / (prefix + "000000")));
    EXPECT_EQ(Read(folder_ / (prefix + "000001")), "being written");
    EXPECT_TRUE(fs::exists(folder_ / others));
    // The target, the locked temporary and the one of otra.wmf.
    EXPECT_EQ(EntriesInFolder(), 3u);
  }
  ::close(running);
}

TEST_F(AtomicFile, AFailedWriteSaysWhyAndLeavesWhatWasThere) {
  std::ofstream(folder_ / "file") << "not a folder";
  fs::create_directory(folder_ / "folder");
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0666), 0);
  fs::create_symlink(folder_ / "pipe", folder_ / "to-pipe");
  struct Case {
    fs::path target;
    WriteFailure failure;
  };
  const Case cases[] = {
      {folder_ / "missing" / "a.wmf", WriteFailure::kNoSuchFolder},
      {folder_ / "file" / "a.wmf", WriteFailure::kNotAFolder},
      {"/dev/full/x.png", WriteFailure::kNotAFolder},
      {folder_ / "folder", WriteFailure::kFolderInTheWay},
      // Refused at once: a pipe with no reader would keep the write waiting.
      {folder_ / "pipe", WriteFailure::kNotAFile},
      {folder_ / "to-pipe", WriteFailure::kNotAFile},
      {"/dev/null", WriteFailure::kNotAFile},
  };
  for (const Case& c : cases) {
    const WriteOutcome outcome = WriteFileReplacing(c.target, kBytes);
    EXPECT_EQ(outcome.failure(), c.failure) << c.target;
  }
  // Still a pipe: a rename would have put a regular file in its place.
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
  // A device of our own that is always full, where one may be made.
  const fs::path full = folder_ / "full";
  // Making a device takes a privilege that even root may lack in a container, so a failing mknod
  // just leaves this check out. Here the folder is writable, so only the refusal keeps the device
  // from being replaced.
  if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0) {
    EXPECT_EQ(WriteFileReplacing(full, kBytes).failure(), WriteFailure::kNotAFile);
    EXPECT_TRUE(fs::is_character_file(full));
  }
  // Permission bits do not stop root, so the check would fail for him. Without the write bit the
  // folder can be searched, but no file can be made in it.
  if (::geteuid() != 0) {
    fs::create_directory(folder_ / "locked");
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(WriteFileReplacing(folder_ / "locked" / "a.wmf", kBytes).failure(), WriteFailure::kNoPermission);
    fs::permissions(folder_ / "locked", fs::perms::owner_all);
  }
}

// What `write` gives when run by another user than root, in a child process
// that has become that user.
template <typename Write>
int ExitOfAnotherUsersRun(uid_t user, Write write) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user is no longer root, setgid would be refused. _exit ends
    // the child without running the test program's exit handlers or flushing its copied buffers.
    if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(99);
    ::_exit(write());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1 and one that could not change user 99, so neither passes
  // for the 0 the callers expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(AtomicFile, AFileTheUserMayNotWriteIsRefusedThoughHisFolderWouldLetItBeReplaced) {
  const fs::path readOnly = folder_ / "read-only.png";
  std::ofstream(readOnly) << "old";
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  if (::geteuid() != 0) {
    EXPECT_EQ(WriteFileReplacing(readOnly, kBytes).failure(), WriteFailure::kNoPermission);
    EXPECT_EQ(Read(readOnly), "old");
    GTEST_SKIP() << "another user's file needs root to be made";
  }
  // Root may write it, as the shell's > would let him.
  EXPECT_TRUE(WriteFileReplacing(readOnly, kBytes));
  EXPECT_EQ(StatusOf(readOnly).st_mode & 07777, 0444u);

  // Another user's folder, holding his read-only file and root's 0644 one.
  constexpr uid_t kUser = 4242;
  const fs::path theirs = folder_ / "theirs";
  fs::create_directory(theirs);
  // The other user must be able to pass through this folder to reach his own.
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  ASSERT_EQ(::chown(theirs.c_str(), kUser, kUser), 0);
  std::ofstream(theirs / "own.png") << "old";
  std::ofstream(theirs / "root.png") << "old";
  ASSERT_EQ(::chown((theirs / "own.png").c_str(), kUser, kUser), 0);
  ASSERT_EQ(::chmod((theirs / "own.png").c_str(), 0444), 0);
  ASSERT_EQ(::chmod((theirs / "root.png").c_str(), 0644), 0);
  for (const char* name : {"own.png", "root.png"}) {
    // A failed expectation in the child would not reach this process, so the child reports through
    // its exit code and the contents are read back here.
    const int exit = ExitOfAnotherUsersRun(kUser, [&] {
      const WriteOutcome outcome = WriteFileReplacing(theirs / name, kBytes);
      return outcome.failure() == WriteFailure::kNoPermission ? 0 : 1;
    });
    EXPECT_EQ(exit, 0) << name;
    EXPECT_EQ(Read(theirs / name), "old") << name;
  }
  // Still root's: a replacement made by the child would belong to user 4242.
  EXPECT_EQ(StatusOf(theirs / "root.png").st_uid, 0u);
  // A new file there is his to make.
  EXPECT_EQ(ExitOfAnotherUsersRun(kUser, [&] { return WriteFileReplacing(theirs / "new.png", kBytes) ? 0 : 1; }), 0);
  EXPECT_EQ(StatusOf(theirs / "new.png").st_uid, kUser);
}

TEST_F(AtomicFile, AFileWithSeveralNamesInAFolderTheUserMayNotWriteIsRewrittenInPlace) {
  const fs::path locked = folder_ / "locked";
  fs::create_directory(locked);
  std::ofstream(locked / "a.svg") << "old contents, longer than the new";
  fs::create_hard_link(locked / "a.svg", locked / "b.svg");
  const auto write = [&] { return WriteFileReplacing(locked / "b.svg", kBytes) ? 0 : 1; };
  if (::geteuid() == 0) {
    // Root's folder, the other user's file.
    constexpr uid_t kUser = 4242;
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    // Owner and mode belong to the inode, so this changes b.svg too. The folder stays root's, and
    // the user can make no new file in it.
    ASSERT_EQ(::chown((locked / "a.svg").c_str(), kUser, kUser), 0);
    EXPECT_EQ(ExitOfAnotherUsersRun(kUser, write), 0);
  } else {
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(write(), 0);
    // TearDown could not delete the two names from a folder without its write bit.
    fs::permissions(locked, fs::perms::owner_all);
  }
  EXPECT_EQ(Read(locked / "a.svg"), "foto");
  EXPECT_EQ(Read(locked / "b.svg"), "foto");
  EXPECT_EQ(std::distance(fs::directory_iterator(locked), {}), 2);
}

TEST_F(AtomicFile, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root to be made";
  constexpr uid_t kUser = 4242;
  const fs::path secret = folder_ / "secret";
  std::ofstream(secret) << "root's";
  ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
  const fs::path shared = folder_ / "tmp";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const fs::path link = shared / "foto.png";
  fs::create_symlink(secret, link);
  // lchown changes the link itself; chown would follow it and give the secret away.
  ASSERT_EQ(::lchown(link.c_str(), kUser, kUser), 0);

  EXPECT_EQ(WriteFileReplacing(link, kBytes).failure(), WriteFailure::kUntrustedLink);
  EXPECT_EQ(Read(secret), "root's");
  EXPECT_TRUE(fs::is_symlink(link));
  // The same link is followed in a folder that is not sticky, or one that
  // belongs to the link's owner, as the system would follow it.
  ASSERT_EQ(::chown(shared.c_str(), kUser, kUser), 0);
  EXPECT_TRUE(WriteFileReplacing(link, kBytes));
  EXPECT_EQ(Read(secret), "foto");
  // With the folder root's again, the missing sticky bit alone accounts for the link being
  // followed below.
  ASSERT_EQ(::chown(shared.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
  EXPECT_TRUE(WriteFileReplacing(link, kBytes));
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace tremolas
