#include "shell/help_text.h"

#include <gtest/gtest.h>

#include "formula/function_names.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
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
