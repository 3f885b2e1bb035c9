// What writes that are cut off, or that run at the same time, leave: each
// in a child process, ended at each step of its write or at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "picture/atomic_file.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::size_t EntriesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The step at which the child process ends, and the signal it ends by.
int stepsLeft = 0;
int endingSignal = SIGKILL;

void EndAtTheChosenStep() {
  if (--stepsLeft == 0) ::raise(endingSignal);
}

// How a child's write ended.
enum class End : std::uint8_t { kWritten, kFailed, kKilled };

End WaitFor(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return End::kKilled;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? End::kWritten : End::kFailed;
}

pid_t StartWrite(const fs::path& target, const std::vector<std::uint8_t>& bytes, int step, int signal) {
  const pid_t child = ::fork();
  if (child == 0) {
    stepsLeft = step;
    endingSignal = signal;
    SetWriteStepHook(step > 0 ? &EndAtTheChosenStep : nullptr);
    ::_exit(WriteFileReplacing(target, bytes) ? 0 : 1);
  }
  return child;
}

// The kinds of target a write replaces.
enum class Target : std::uint8_t { kNew, kOneName, kTwoNames };

struct Scene {
  tremolas::testing::TemporaryFolder folder;
  fs::path target;
  fs::path otherName;

  Scene(Target kind, const std::string& old) : target(folder.path() / "foto.svg") {
    if (kind == Target::kNew) return;
    Put(target, old);
    if (kind == Target::kTwoNames) {
      otherName = folder.path() / "otro.svg";
      fs::create_hard_link(target, otherName);
    }
  }
  [[nodiscard]] std::size_t entriesWhenDone() const { return otherName.empty() ? 1 : 2; }
};

// After a write that was cut off, each name shows either the old file or the
// new one; a file with several names may be torn only while a whole copy of
// its old contents lies beside it. Gives whether the copy was there.
bool ExpectOldOrNew(const Scene& scene, const std::string& old, const std::string& fresh, Target kind) {
  const fs::path copy = KeptCopyOf(scene.target);
  if (fs::exists(copy)) {
    EXPECT_EQ(Read(copy), old);
    return true;
  }
  for (const fs::path& name : {scene.target, scene.otherName}) {
    if (name.empty()) continue;
    const bool absent = kind == Target::kNew && !fs::exists(name);
    const std::string now = absent ? old : Read(name);
    EXPECT_TRUE(now == old || now == fresh) << name << " holds " << now.size() << " bytes";
  }
  if (kind == Target::kTwoNames) {
    EXPECT_EQ(fs::hard_link_count(scene.target), 2u);
  }
  return false;
}

// The next write puts a torn file back together, removes what a killed
// writer left, and leaves only the names it found.
void ExpectTheNextWriteCleansUp(const Scene& scene) {
  ASSERT_TRUE(WriteFileReplacing(scene.target, Bytes("next")));
  EXPECT_EQ(Read(scene.target), "next");
  if (!scene.otherName.empty()) {
    EXPECT_EQ(Read(scene.otherName), "next");
  }
  EXPECT_EQ(EntriesIn(scene.folder.path()), scene.entriesWhenDone());
}

// How the writes make their temporaries: without a name where the file
// system allows it, as the program does, or always with one, as on a file
// system that does not.
enum class Temporaries : std::uint8_t { kUnnamedWherePossible, kNamedOnly };

class AtomicFileCrash : public ::testing::TestWithParam<Temporaries> {
 protected:
  void SetUp() override { UseNamedTemporariesOnly(GetParam() == Temporaries::kNamedOnly); }
  void TearDown() override { UseNamedTemporariesOnly(false); }
};

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicFileCrash,
                         ::testing::Values(Temporaries::kUnnamedWherePossible, Temporaries::kNamedOnly),
                         [](const ::testing::TestParamInfo<Temporaries>& info) {
                           return info.param == Temporaries::kNamedOnly ? "Named" : "Unnamed";
                         });

TEST_P(AtomicFileCrash, AWriteEndedAtAnyOfItsStepsLeavesTheOldFileOrTheNewOne) {
  const std::string old = std::string(3000, 'o');
  const std::string fresh = std::string(1000, 'n');
  for (const Target kind : {Target::kNew, Target::kOneName, Target::kTwoNames}) {
    int steps = 0;
    for (int step = 1;; ++step) {
      SCOPED_TRACE(::testing::Message() << "target kind " << static_cast<int>(kind) << ", step " << step);
      const Scene scene(kind, old);
      const End end = WaitFor(StartWrite(scene.target, Bytes(fresh), step, SIGKILL));
      ASSERT_NE(end, End::kFailed);
      ExpectOldOrNew(scene, old, fresh, kind);
      ExpectTheNextWriteCleansUp(scene);
      if (end == End::kWritten) break;
      steps = step;
    }
    std::cout << "target kind " << static_cast<int>(kind) << ": killed at each of " << steps << " steps\n";
    EXPECT_GT(steps, 3);
  }
}

TEST_P(AtomicFileCrash, AnEndingSignalDuringAWriteLeavesNoTemporary) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (int step = 1;; ++step) {
      SCOPED_TRACE(::testing::Message() << "signal " << signal << ", step " << step);
      const Scene scene(Target::kOneName, "old");
      const End end = WaitFor(StartWrite(scene.target, Bytes("new"), step, signal));
      ASSERT_NE(end, End::kFailed);
      EXPECT_EQ(EntriesIn(scene.folder.path()), 1u);
      ExpectOldOrNew(scene, "old", "new", Target::kOneName);
      if (end == End::kWritten) break;
    }
  }
}

TEST_P(AtomicFileCrash, KillsAtRandomMomentsLeaveTheOldFileOrTheNewOne) {
  // Large enough for a write to take a while.
  const std::string old = std::string(2 << 20, 'o');
  const std::string fresh = std::string(3 << 20, 'n');
  const std::vector<std::uint8_t> freshBytes = Bytes(fresh);
  std::mt19937 random(19);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same moments every run
  std::uniform_int_distribution<int> delay(0, 4000);
  int killed = 0;
  int withCopy = 0;
  constexpr int kRuns = 200;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(run);
    const Target kind = run % 2 == 0 ? Target::kOneName : Target::kTwoNames;
    const Scene scene(kind, old);
    const pid_t child = StartWrite(scene.target, freshBytes, 0, SIGKILL);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    const End end = WaitFor(child);
    ASSERT_NE(end, End::kFailed);
    killed += end == End::kKilled ? 1 : 0;
    withCopy += ExpectOldOrNew(scene, old, fresh, kind) ? 1 : 0;
    ExpectTheNextWriteCleansUp(scene);
  }
  std::cout << kRuns << " runs: " << killed << " killed during the write, " << withCopy
            << " of them with the old contents in the copy\n";
}

TEST_P(AtomicFileCrash, FiftyWritersOfOneNameAtOnceAllSucceedAndTheFileIsAlwaysWhole) {
  for (const Target kind : {Target::kOneName, Target::kTwoNames}) {
    const Scene scene(kind, "old");
    constexpr int kWriters = 50;
    std::vector<std::string> contents;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
      contents.push_back(std::string(static_cast<std::size_t>(100000 + writer), static_cast<char>('A' + writer % 26)));
      writers.push_back(StartWrite(scene.target, Bytes(contents.back()), 0, SIGKILL));
    }
    // Read while they write: always one writer's whole file, where the file
    // is replaced rather than rewritten.
    for (int look = 0; kind == Target::kOneName && look < 200; ++look) {
      const std::string now = Read(scene.target);
      EXPECT_TRUE(now == "old" || std::find(contents.begin(), contents.end(), now) != contents.end());
    }
    int written = 0;
    for (const pid_t writer : writers) written += WaitFor(writer) == End::kWritten ? 1 : 0;
    EXPECT_EQ(written, kWriters);
    const std::string last = Read(scene.target);
    EXPECT_NE(std::find(contents.begin(), contents.end(), last), contents.end());
    if (!scene.otherName.empty()) {
      EXPECT_EQ(Read(scene.otherName), last);
    }
    EXPECT_EQ(EntriesIn(scene.folder.path()), scene.entriesWhenDone());
  }
}

}  // namespace
}  // namespace tremolas
