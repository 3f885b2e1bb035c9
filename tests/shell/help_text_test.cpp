#include "shell/help_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "formula/function_names.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/gallery_examples.h"
#include "tests/shell/surface_window_fixture.h"

namespace tremolas {
namespace {

// The help names every function name the formula takes, every tool, and the
// keys of the menu as the menu has them.
TEST(HelpText, NamesEveryFunctionToolAndKey) {
  const std::string help = HelpText();
  for (const FunctionEntry& entry : FunctionNameTable()) {
    std::string lower(entry.name);
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_NE(help.find(" " + lower), std::string::npos) << lower;
  }
  for (const std::int16_t tool : {menu_id::kAsymptoticLines, menu_id::kCurvatureLines, menu_id::kGeodesic,
                                  menu_id::kCoordinateLines, menu_id::kCurvatureReadout}) {
    EXPECT_NE(help.find("  " + MenuItemText(tool) + ": "), std::string::npos) << MenuItemText(tool);
  }
  for (const char* line : {"  Ctrl+P: «Imprimir en...»\n", "  Ctrl+Shift+P: «Imprimir Tremola»\n", "  F1: «Ayuda»\n",
                           "  Ctrl+Z: «Deshacer»\n"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  EXPECT_NE(help.find("Rueda"), std::string::npos);
  EXPECT_NE(help.find("  Ctrl+Shift+N: «Superficie paramétrica...»\n"), std::string::npos);
}

// The gallery as the help lists it comes from the gallery itself; the manual
// pages and the README, written apart, must say the same.
TEST(HelpText, TheManualsAndTheReadmeListTheGalleryAsItIs) {
  const auto read = [](const char* path) {
    std::ifstream file(std::string(TREMOLAS_SOURCE_DIR) + "/" + path);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // roff's minus sign, and the breaks of a paragraph's lines, as the reader sees them.
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) text.erase(at, 1);
    return text;
  };
  const std::string help = HelpText();
  const std::string window = read("man/tremolas.1");
  const std::string render = read("man/tremolas-render.1");
  const std::string readme = read("README.md");
  ASSERT_FALSE(window.empty() || render.empty() || readme.empty());
  for (const GalleryEntry& entry : SurfaceGallery()) {
    const std::string line = GalleryLine(entry);
    EXPECT_NE(help.find("  " + std::string(entry.label) + ": " + line + ".\n"), std::string::npos) << line;
    EXPECT_NE(window.find(".B " + std::string(entry.label) + "\n" + line + ".\n"), std::string::npos) << line;
    EXPECT_NE(render.find(".B " + std::string(entry.name) + "\n" + line + " («" + std::string(entry.label) + "»)."),
              std::string::npos)
        << line;
    EXPECT_NE(readme.find("`" + std::string(entry.name) + "` (" + std::string(entry.label) + "): " + line + "."),
              std::string::npos)
        << line;
  }
}

using HelpWindowTest = SurfaceWindowTest;

TEST_F(HelpWindowTest, F1OpensTheHelpAndLeavesThePicture) {
  Command(menu_id::kHelp);
  ASSERT_EQ(backend.helpShown().size(), 1u);
  EXPECT_EQ(backend.helpShown()[0].title, kHelpTitle);
  EXPECT_EQ(backend.helpShown()[0].text, HelpText());
  EXPECT_TRUE(backend.dialogs().empty()) << "not the about box";
  EXPECT_TRUE(Repainted() == surfaceOnly);
}

}  // namespace
}  // namespace tremolas
