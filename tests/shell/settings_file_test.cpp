/*
 * Checks how the smooth-lines setting is written to a file, read back and tied to the menu item.
 * Most tests put exact bytes in a temporary folder, then call ReadSettings or WriteSettings and
 * compare the result, or the file's own text. Reading never reports an error here: what it cannot
 * use gives the defaults, while a failed write returns false. The last test joins the parts
 * through a MainWindow, where LoadSettings has to run before the program and the menu show what
 * the file holds.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/main_window.h"
#include "tests/picture/external_tools.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

// Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
// statement, so the file is complete when the caller reads it. Earlier content is replaced.
void Put(const std::filesystem::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

TEST(SettingsFile, WhatIsWrittenIsReadBackInAFolderMadeForIt) {
  const testing::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "config" / "tremolas" / "settings";
  // Neither parent folder exists in the first round, so WriteSettings has to make both; the second
  // round replaces a value already there.
  for (const LineDrawing drawing : {LineDrawing::kSmooth, LineDrawing::kExact}) {
    ASSERT_TRUE(WriteSettings(file, Settings{drawing}));
    EXPECT_EQ(ReadSettings(file), Settings{drawing});
  }
}

TEST(SettingsFile, IsReadLineByLineAsKeyEqualsValue) {
  constexpr LineDrawing kSmooth = LineDrawing::kSmooth;
  constexpr LineDrawing kExact = LineDrawing::kExact;
  // Exact drawing is the result whenever no line sets the key to "on", so "yes", a bare key and a
  // longer key all give it. The text with a zero byte needs its length of 3, or it would end at
  // once.
  const std::pair<std::string, LineDrawing> cases[] = {
      {"smooth-lines=on\n", kSmooth},
      {"smooth-lines=on\r\n", kSmooth},              // written on another system
      {"\xEF\xBB\xBFsmooth-lines=on\r\n", kSmooth},  // with a byte order mark
      {"# Tremolas\r\n\r\n\nlater-key=42\r\nsmooth-lines=on\r\n[section]\r\n", kSmooth},
      {"smooth-lines = on \t\n", kSmooth},
      {"smooth-lines=on", kSmooth},                     // the last line without its line feed
      {"smooth-lines=on\nsmooth-lines=off\n", kExact},  // the last one counts
      {"smooth-lines=off\nsmooth-lines=on\n", kSmooth},
      {"smooth-lines=yes\n", kExact},
      {"#smooth-lines=on\n", kExact},
      {"smooth-lines-2=on\n", kExact},
      {"smooth-lines\n", kExact},
      {"", kExact},
      {std::string("\0\xff\x12", 3), kExact},
      // Too long for a settings file: not read.
      {"smooth-lines=on\n" + std::string(70000, ' '), kExact},
  };
  const testing::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "settings";
  for (const auto& [text, drawing] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    Put(file, text);
    EXPECT_EQ(ReadSettings(file), Settings{drawing});
  }
}

TEST(SettingsFile, AMissingFileOrAFolderGivesTheDefaults) {
  const testing::TemporaryFolder folder;
  EXPECT_EQ(ReadSettings(folder.path() / "settings"), Settings{});
  std::filesystem::create_directory(folder.path() / "folder");
  EXPECT_EQ(ReadSettings(folder.path() / "folder"), Settings{});
}

TEST(SettingsFile, WritingKeepsTheOtherLines) {
  const testing::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "settings";
  // One line replaces the two old ones and ends in a plain line feed, though the first had "\r\n".
  // The other lines keep their endings, and "last=1" gains the line feed it lacked.
  Put(file, "# mine\r\nlater-key=42\nsmooth-lines=off\r\nsmooth-lines=off\nlast=1");
  ASSERT_TRUE(WriteSettings(file, Settings{LineDrawing::kSmooth}));
  EXPECT_EQ(testing::FileText(file), "# mine\r\nlater-key=42\nsmooth-lines=on\nlast=1\n");
  EXPECT_EQ(ReadSettings(file), Settings{LineDrawing::kSmooth});
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsReported) {
  const testing::TemporaryFolder folder;
  Put(folder.path() / "plain", "x");
  // "plain" is a file, so no folder can be made below it.
  EXPECT_FALSE(WriteSettings(folder.path() / "plain" / "tremolas" / "settings", Settings{LineDrawing::kSmooth}));
}

TEST(SettingsFile, TheSmoothLinesItemIsReadAtStartAndRememberedWhenToggled) {
  const testing::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "tremolas" / "settings";
  ASSERT_TRUE(WriteSettings(file, Settings{LineDrawing::kSmooth}));

  HeadlessBackend backend({100, 100});
  Program program(backend);
  MainWindow window(program, backend, file);
  (void)backend.CreateMainWindow();
  // Building the window with the path does not read the file: the item stays unchecked until
  // LoadSettings runs.
  EXPECT_FALSE(backend.MenuItemChecked(menu_id::kSmoothLines));
  window.LoadSettings();
  EXPECT_EQ(program.state().lineDrawing, LineDrawing::kSmooth);
  EXPECT_TRUE(backend.MenuItemChecked(menu_id::kSmoothLines));
  program.ResetOptions();  // as every new computation does
  EXPECT_EQ(program.state().lineDrawing, LineDrawing::kSmooth);
  EXPECT_TRUE(backend.MenuItemChecked(menu_id::kSmoothLines));

  window.Handle(WindowMessage::Command(menu_id::kSmoothLines));
  EXPECT_EQ(program.state().lineDrawing, LineDrawing::kExact);
  EXPECT_FALSE(backend.MenuItemChecked(menu_id::kSmoothLines));
  // The toggle is written at once, without waiting for the program to end, and exact drawing
  // equals the default Settings.
  EXPECT_EQ(ReadSettings(file), Settings{});

  window.Handle(WindowMessage::Command(menu_id::kSmoothLines));
  EXPECT_TRUE(backend.MenuItemChecked(menu_id::kSmoothLines));
  EXPECT_EQ(ReadSettings(file), Settings{LineDrawing::kSmooth});
  // After three writes the file still holds a single line, so toggling replaces the value rather
  // than adding to the file.
  EXPECT_EQ(testing::FileText(file), "smooth-lines=on\n");
}

}  // namespace
}  // namespace tremolas
