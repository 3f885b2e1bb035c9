#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "picture/pixel_point.h"
#include "platform/window_system.h"
#include "shell/canvas.h"
#include "shell/held_button_messages.h"
#include "shell/tool_mode.h"
#include "tools/curve_log.h"
#include "tools/curve_pen.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas {

// How a tool takes a press of the left button on the picture.
enum class ToolGesture : std::uint8_t {
  kClick,  // it runs at a press on the surface; a press elsewhere is a miss
  kDrag,   // as a click, then the pointer dragged from the press gives its direction
  kHold,   // it runs while the button is held, on the surface or off it
};

// What a tool's run works with: the press, the surface under it, the pen
// of its curves and the window around it.
struct ToolPress {
  ToolSurface& surface;
  CurvePen& pen;
  ToolHost& host;
  HeldButtonMessages& held;
  WindowSystem& window;
  Canvas& canvas;
  PixelPoint click;
  std::int16_t depth;
};

// How the passes of a curve tool are named: in the curve log and in the
// JSON of tremolas-render's --curves.
struct ToolCurves {
  CurveTool tool;
  std::string_view jsonName;
};

// Everything the program knows of one tool of the "Opciones" menu.
struct ToolDescriptor {
  ToolMode mode;
  // Its item in the menu; the item's label, without the mnemonic mark, is
  // also the tool's name in the status line and in the help.
  std::int16_t menuItem;
  std::string_view help;  // what it draws, as the help window tells it
  ToolGesture gesture;
  std::string_view option;           // tremolas-render's option that presses it, "--geodesic"
  std::string_view optionSummary;    // that option's line of the usage
  std::optional<ToolCurves> curves;  // none for a tool that draws no curve
  void (*run)(const ToolPress& press);

  // The item's label as the user reads it.
  [[nodiscard]] std::string Label() const;
};

// Every tool, in the order tremolas-render's usage lists their options.
[[nodiscard]] std::span<const ToolDescriptor> ToolDescriptors();

[[nodiscard]] const ToolDescriptor& DescriptorOf(ToolMode mode);

// The tool whose passes carry `tool`.
[[nodiscard]] const ToolDescriptor& DescriptorOf(CurveTool tool);

// The tool that tremolas-render's option `option` presses; none when no
// tool has it.
[[nodiscard]] const ToolDescriptor* ToolOfOption(std::string_view option);

}  // namespace tremolas
