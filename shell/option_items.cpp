/*
 * Translates between the values of the menu's options and the ids of the items that stand for
 * them, in both directions. Sides and tools are searched for in tables, while depths and mesh
 * counts are worked out from the distance to the first id of their group, so those ids have to be
 * consecutive. A lookup by id returns nothing for a foreign id, which lets a caller try one option
 * after another on the same command.
 */
#include "shell/option_items.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "resources/menu_ids.h"
#include "shell/tool_descriptor.h"

namespace tremolas {
namespace {

// One table serves both directions, so OptionItem and LinesSideOfItem cannot disagree about a
// side.
constexpr std::array kSideItems{
    std::pair{LinesSide::kAbove, menu_id::kLinesAbove},
    std::pair{LinesSide::kBelow, menu_id::kLinesBelow},
    std::pair{LinesSide::kBothSides, menu_id::kLinesBothSides},
};

// The result of the search is dereferenced unchecked, so the value must be in the table: a new
// LinesSide needs its pair in kSideItems before it is passed here.
template <typename Value, std::size_t N>
std::int16_t ItemIn(const std::array<std::pair<Value, std::int16_t>, N>& items, Value value) {
  return std::ranges::find(items, value, &std::pair<Value, std::int16_t>::first)->second;
}

template <typename Value, std::size_t N>
std::optional<Value> ValueIn(const std::array<std::pair<Value, std::int16_t>, N>& items, std::int16_t id) {
  const auto item = std::ranges::find(items, id, &std::pair<Value, std::int16_t>::second);
  if (item == items.end()) return std::nullopt;
  return item->first;
}

}  // namespace

std::int16_t OptionItem(ToolMode tool) { return DescriptorOf(tool).menuItem; }

// The return after the switch gives a mode without a case the opaque item.
std::int16_t OptionItem(SurfaceMode mode) {
  switch (mode) {
    case SurfaceMode::kOpaque: return menu_id::kOpaque;
    case SurfaceMode::kTransparent: return menu_id::kTransparent;
    case SurfaceMode::kDashed: return menu_id::kDashed;
  }
  return menu_id::kOpaque;
}

std::int16_t OptionItem(LinesSide side) { return ItemIn(kSideItems, side); }

// Depths count from 1, hence the subtraction: depth 1 is kFirstDepth itself and depth 3 is
// kFirstDepth + 2. The range is not checked here, so the caller must pass a depth from 1 to
// kDeepest.
std::int16_t DepthItem(std::int16_t depth) { return static_cast<std::int16_t>(menu_id::kFirstDepth + depth - 1); }

// The item follows the position of the count in kMeshLineCounts, not its value: the third count
// listed belongs to kFirstMesh + 2. Reordering that list therefore means reordering the menu items
// too.
std::optional<std::int16_t> MeshItem(std::int16_t lines) {
  const auto count = std::ranges::find(menu_id::kMeshLineCounts, lines);
  if (count == menu_id::kMeshLineCounts.end()) return std::nullopt;
  return static_cast<std::int16_t>(menu_id::kFirstMesh + (count - menu_id::kMeshLineCounts.begin()));
}

std::optional<ToolMode> ToolOfItem(std::int16_t id) {
  const std::span<const ToolDescriptor> tools = ToolDescriptors();
  const auto tool = std::ranges::find(tools, id, &ToolDescriptor::menuItem);
  if (tool == tools.end()) return std::nullopt;
  return tool->mode;
}

std::optional<LinesSide> LinesSideOfItem(std::int16_t id) { return ValueIn(kSideItems, id); }

// The inverse of DepthItem. The id just before kFirstDepth gives 0 and is refused, as is anything
// beyond kDeepest.
std::optional<std::int16_t> DepthOfItem(std::int16_t id) {
  const auto depth = static_cast<std::int16_t>(id - menu_id::kFirstDepth + 1);
  if (depth < 1 || depth > menu_id::kDeepest) return std::nullopt;
  return depth;
}

// The index stays signed until it is known not to be negative; converted earlier, an id below
// kFirstMesh would become a huge unsigned index.
std::optional<std::int16_t> MeshLinesOfItem(std::int16_t id) {
  const auto index = id - menu_id::kFirstMesh;
  if (index < 0 || index >= static_cast<int>(menu_id::kMeshLineCounts.size())) return std::nullopt;
  return menu_id::kMeshLineCounts[static_cast<std::size_t>(index)];
}

}  // namespace tremolas
