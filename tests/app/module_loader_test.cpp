/*
 * Exercises LoadCheckedModule and ModuleFolders on real files. Each case copies a built module, or
 * writes a fake one, into a folder of its own under a temporary folder, alters its modes, owner or
 * contents, and hands the path to the loader. The loader answers with an entry pointer or with a
 * reason in Spanish, and the tests look for a fragment of that reason, so rewording a message can
 * break them. The modules and the installed folder come from TREMOLAS_ macros that the build has
 * to define.
 */
#include "app/module_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "picture/cairo_module.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

// The reason a module was refused; empty when it was loaded.
std::string Refusal(const fs::path& module) {
  const std::variant<void*, std::string> loaded = LoadCheckedModule(module, kCairoModuleEntry, kCairoModuleInterface);
  // get_if gives a pointer to the stored void*, so the entry itself is one dereference further. A
  // null entry fails the test even when the loader reports success.
  if (const void* const* entry = std::get_if<void*>(&loaded)) {
    EXPECT_NE(*entry, nullptr);
    return {};
  }
  return std::get<std::string>(loaded);
}

// A copy of a module file in a folder of its own with the given modes.
fs::path CopyOf(const fs::path& module, const fs::path& folder, mode_t folderMode, mode_t fileMode) {
  fs::create_directory(folder);
  const fs::path copy = folder / module.filename();
  fs::copy_file(module, copy, fs::copy_options::overwrite_existing);
  // Modes are set by chmod once everything exists, because create_directory applies the umask,
  // which would usually strip the write bits that some cases need.
  EXPECT_EQ(::chmod(copy.c_str(), fileMode), 0);
  EXPECT_EQ(::chmod(folder.c_str(), folderMode), 0);
  return copy;
}

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ModuleLoader, OnlyAModuleNoOneElseMayHaveChangedIsLoaded) {
  const tremolas::testing::TemporaryFolder folder;
  const fs::path module = TREMOLAS_CAIRO_MODULE;
  // The control case: a plain copy loads, so the refusals below come from what each case changes
  // and not from the copying.
  EXPECT_EQ(Refusal(CopyOf(module, folder.path() / "own", 0755, 0755)), "");
  struct Case {
    const char* folder;
    mode_t folderMode;
    mode_t fileMode;
    const char* reason;
  };
  // The first three rows vary the folder: write permission for the group alone is enough to
  // refuse, and the sticky bit of 01777 is no excuse. The last row keeps a good folder and opens
  // only the file.
  const Case cases[] = {
      {"open-folder", 0777, 0755, "una carpeta en la que escriben otros"},
      {"group-folder", 0775, 0644, "una carpeta en la que escriben otros"},
      {"shared-tmp", 01777, 0644, "una carpeta en la que escriben otros"},
      {"open-file", 0755, 0666, "otros usuarios pueden cambiar"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Mentions(Refusal(CopyOf(module, folder.path() / c.folder, c.folderMode, c.fileMode)), c.reason))
        << c.folder;
  }
  EXPECT_TRUE(Mentions(Refusal("libtremolas-cairo.so"), "no es un camino absoluto"));
  EXPECT_TRUE(Mentions(Refusal(folder.path() / "none" / "libtremolas-cairo.so"), "no se encuentra"));

  // Giving files to another user needs root, so an ordinary run ends here and passes without the
  // ownership cases.
  if (::geteuid() != 0) return;
  constexpr uid_t kUser = 4242;
  const fs::path theirs = CopyOf(module, folder.path() / "their-file", 0755, 0755);
  ASSERT_EQ(::chown(theirs.c_str(), kUser, kUser), 0);
  EXPECT_TRUE(Mentions(Refusal(theirs), "es de otro usuario"));
  // Only the folder changes hands here; the file stays root's, so the reason must be about the
  // folder.
  const fs::path inTheirFolder = CopyOf(module, folder.path() / "their-folder", 0755, 0755);
  ASSERT_EQ(::chown(inTheirFolder.parent_path().c_str(), kUser, kUser), 0);
  EXPECT_TRUE(Mentions(Refusal(inTheirFolder), "carpeta de otro usuario"));
}

TEST(ModuleLoader, ATruncatedModuleOrOneOfAnotherBuildIsRefusedWithoutBeingRun) {
  const tremolas::testing::TemporaryFolder folder;
  const fs::path module = TREMOLAS_CAIRO_MODULE;
  // Cut at several points: within the headers, within the code, just short of the end.
  const auto size = fs::file_size(module);
  // For a module of 3000 bytes this keeps 0, 40, 1000 and 2999. The list needs a single element
  // type, hence the explicit uintmax_t.
  for (const std::uintmax_t kept : {std::uintmax_t{0}, std::uintmax_t{40}, size / 3, size - 1}) {
    const fs::path cut = CopyOf(module, folder.path() / ("cut-" + std::to_string(kept)), 0755, 0755);
    fs::resize_file(cut, kept);
    EXPECT_TRUE(Mentions(Refusal(cut), "está incompleto o dañado")) << kept;
  }
  // The name is right and only the contents are wrong. The temporary stream closes at the end of
  // its statement, so the text is written before the loader opens the file.
  const fs::path notElf = folder.path() / "text" / "libtremolas-cairo.so";
  fs::create_directory(notElf.parent_path());
  { std::ofstream(notElf) << "not a module"; }
  EXPECT_TRUE(Mentions(Refusal(notElf), "está incompleto o dañado"));

  // This copy is whole and has acceptable modes, which leaves the build it belongs to as the
  // ground for refusal.
  const fs::path stale = CopyOf(TREMOLAS_STALE_MODULE, folder.path() / "stale", 0755, 0755);
  EXPECT_TRUE(Mentions(Refusal(stale), "es de otra compilación del programa"));
}

TEST(ModuleLoader, ModulesAreNeverLookedForInAFolderRelativeToTheCurrentOne) {
  const fs::path installed = TREMOLAS_INSTALLED_MODULE_DIR;
  ASSERT_TRUE(installed.is_absolute());
  // An empty, bare or dotted folder adds nothing to the list; the installed folder is left alone
  // in it.
  for (const fs::path& unknown : {fs::path(), fs::path("bin"), fs::path("./build/app")}) {
    EXPECT_EQ(ModuleFolders(unknown), std::vector<fs::path>{installed}) << unknown;
  }
  // An absolute folder is kept and comes ahead of the other entry.
  const std::vector<fs::path> folders = ModuleFolders("/opt/tremolas/bin");
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], "/opt/tremolas/bin");
  for (const fs::path& folder : folders) EXPECT_TRUE(folder.is_absolute()) << folder;
}

}  // namespace
}  // namespace tremolas
