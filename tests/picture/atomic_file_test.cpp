#include "picture/atomic_file.h"

#include <gtest/gtest.h>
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
    folder_ = fs::temp_directory_path() / ("tremolas_atomic_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

const std::vector<std::uint8_t> kBytes = {'f', 'o', 't', 'o'};

TEST_F(AtomicFile, ReplacesAnExistingFile) {
  const fs::path target = folder_ / "a.wmf";
  std::ofstream(target) << "old contents";
  ASSERT_TRUE(WriteFileReplacing(target, kBytes));
  EXPECT_EQ(Read(target), "foto");
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFile, FailedWriteLeavesNoTraceAndKeepsWhatWasThere) {
  const fs::path occupied = folder_ / "picture.png";
  fs::create_directory(occupied);
  std::ofstream(occupied / "inside") << "kept";
  EXPECT_FALSE(WriteFileReplacing(occupied, kBytes));
  EXPECT_EQ(Read(occupied / "inside"), "kept");
  EXPECT_EQ(EntriesInFolder(), 1u);
  EXPECT_FALSE(WriteFileReplacing(folder_ / "missing" / "b.svg", kBytes));
}

}  // namespace
}  // namespace tremolas
