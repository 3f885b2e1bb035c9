/*
 * Makes the four texts of the status line for one pointer position. StatusOf reads the tool, the
 * side and the depth from the program's state, and PointText adds the coordinates. An empty
 * coordinate text stands for no surface or no hit.
 */
#include "shell/status_line.h"

#include <optional>
#include <string>

#include "formula/real_text.h"
#include "resources/menu_resource.h"
#include "shell/message_catalogue.h"
#include "shell/option_items.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

constexpr std::int16_t kNearestSheet = 1;
constexpr int kPointDecimals = 4;
// A longer fixed-point text (more than six digits before the point) is
// written with an exponent.
constexpr std::size_t kLongestPointText = 11;

// The sign of zero is dealt with after rounding: a value such as -0.00001 becomes zero only at
// four decimals.
std::string Coordinate(std::string_view name, Real value) {
  return std::string(name) + " = " + WithoutNegativeZero(FieldText(value, 0, kPointDecimals, kLongestPointText), 0);
}

std::string PointText(Program& program, PixelPoint pointer) {
  SurfacePicture& picture = program.surface();
  // A computation that was refused left no surface.
  if (picture.contour.empty()) return {};
  // Picking and PointAt both need the surface lent to this callback, so only the finished
  // coordinates leave it, by value.
  const std::optional<Point3> p =
      program.WithShownSurface(program.canvas(), [&](Surface& surface, VisibleSegmentDrawer&) -> std::optional<Point3> {
        ToolSurface tools = program.ToolsOn(surface);
        // The pick ignores the chosen depth, although that depth stands in the same status line.
        const PickOutcome pick = PickSurfacePoint(tools, pointer.x, pointer.y, kNearestSheet);
        if (pick.result != PickResult::kHit) return std::nullopt;
        return surface.PointAt(pick.point);
      });
  if (!p) return {};
  return Coordinate("x", p->x) + "   " + Coordinate("y", p->y) + "   " + Coordinate("z", p->z);
}

}  // namespace

StatusFields StatusOf(Program& program, PixelPoint pointer) {
  const ProgramState& state = program.state();
  return {std::string(MenuItemText(OptionItem(state.toolMode))), std::string(MenuItemText(OptionItem(state.linesSide))),
          kDepthStatus + std::to_string(state.depth), PointText(program, pointer)};
}

}  // namespace tremolas
