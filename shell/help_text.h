#pragma once

#include <string>

namespace tremolas {

// The title of the help window ("Ayuda", F1).
constexpr const char* kHelpTitle = "Ayuda de Tremolas";

// The help window's text: what the tools do, the keys and the mouse, and the
// formula language with its functions. The names of the menu items, their
// keys and the functions come from the menu and the function table.
[[nodiscard]] std::string HelpText();

}  // namespace tremolas
