// A picture file saved over an existing one, into a folder that holds only
// it and into one that holds 100,000 other files: a save must not cost more
// for the files around it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "picture/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own holding `others` empty files besides the picture,
// made once for all the runs.
class FolderWithFiles {
 public:
  explicit FolderWithFiles(int others) {
    std::string name = (fs::temp_directory_path() / "tremolas-save-bench-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) return;
    path_ = name;
    for (int i = 0; i < others; ++i) std::ofstream(path_ / ("otra-" + std::to_string(i) + ".svg"));
  }
  ~FolderWithFiles() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  FolderWithFiles(const FolderWithFiles&) = delete;
  FolderWithFiles& operator=(const FolderWithFiles&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_SavePicture(benchmark::State& state) {
  const FolderWithFiles folder(static_cast<int>(state.range(0)));
  const std::vector<std::uint8_t> picture(64 * 1024, 'p');
  const fs::path target = folder.path() / "foto.svg";
  for (auto _ : state) {
    if (!tremolas::WriteFileReplacing(target, picture)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SavePicture)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
