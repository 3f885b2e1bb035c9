#pragma once

namespace tremolas {

// The cursor shapes the program shows, by what they mean.
enum class CursorRole { Default, Tool, Wait };

// Whatever shows the mouse cursor over the main window.
class CursorDisplay {
 public:
  virtual ~CursorDisplay() = default;
  virtual void ShowCursor(CursorRole role) = 0;
};

}  // namespace tremolas
