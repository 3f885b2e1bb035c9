#include "shell/tool_descriptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "resources/menu_resource.h"
#include "shell/option_items.h"
#include "shell/program_state.h"

namespace tremolas {
namespace {

// Two tools sharing a mode, an item, an option or a JSON name would run,
// check or log each other; a tool whose item is not in "Opciones" could not
// be chosen.
TEST(ToolDescriptors, EachToolHasItsOwnItemInOpcionesItsOwnOptionAndItsOwnCurveName) {
  std::set<ToolMode> modes;
  std::set<std::int16_t> items;
  std::set<std::string_view> options;
  std::set<std::string_view> jsonNames;
  for (const ToolDescriptor& tool : ToolDescriptors()) {
    EXPECT_TRUE(modes.insert(tool.mode).second) << tool.option;
    EXPECT_TRUE(items.insert(tool.menuItem).second) << tool.option;
    EXPECT_TRUE(options.insert(tool.option).second) << tool.option;
    EXPECT_TRUE(tool.option.starts_with("--")) << tool.option;
    EXPECT_EQ(MenuTextOfItem(tool.menuItem), "Opciones") << tool.option;
    EXPECT_FALSE(tool.Label().empty()) << tool.option;
    EXPECT_EQ(&DescriptorOf(tool.mode), &tool) << tool.option;
    EXPECT_EQ(ToolOfItem(tool.menuItem), tool.mode) << tool.option;
    EXPECT_EQ(OptionItem(tool.mode), tool.menuItem) << tool.option;
    EXPECT_EQ(ToolOfOption(tool.option), &tool) << tool.option;
    if (tool.curves) {
      EXPECT_TRUE(jsonNames.insert(tool.curves->jsonName).second) << tool.option;
      EXPECT_EQ(&DescriptorOf(tool.curves->tool), &tool) << tool.option;
    }
  }
  EXPECT_EQ(DescriptorOf(ProgramState{}.toolMode).mode, ProgramState{}.toolMode);
  EXPECT_EQ(ToolOfOption("--formula"), nullptr);
}

// Every item of "Opciones" outside its pop-ups chooses a tool: an item
// added there without a row of its own would do nothing.
TEST(ToolDescriptors, EveryItemOfOpcionesIsATool) {
  const auto options = std::ranges::find(MainMenu(), "&Opciones", &MenuEntry::label);
  ASSERT_NE(options, MainMenu().end());
  for (const MenuEntry& entry : options->entries) {
    if (!entry.IsPopup()) {
      EXPECT_TRUE(ToolOfItem(entry.id).has_value()) << entry.label;
    }
  }
}

// Each curve a tool's passes can carry names exactly one tool, so that
// --curves writes one name for every pass.
TEST(ToolDescriptors, EveryCurveToolNamesOneTool) {
  for (const CurveTool curve :
       {CurveTool::kAsymptotic, CurveTool::kCurvature, CurveTool::kGeodesic, CurveTool::kCoordinate}) {
    EXPECT_EQ(std::ranges::count_if(
                  ToolDescriptors(),
                  [curve](const ToolDescriptor& tool) { return tool.curves && tool.curves->tool == curve; }),
              1)
        << static_cast<int>(curve);
  }
}

}  // namespace
}  // namespace tremolas
