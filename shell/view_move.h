#pragma once

namespace tremolas {

// What a move of the view (a turn, a magnification, a pan) came to: whether
// the picture changed, and whether a limit stopped the move short of what
// was asked, moved part of the way or not at all. The window tells the user
// of the stop.
struct ViewMove {
  bool moved = false;
  bool stoppedAtLimit = false;

  explicit operator bool() const { return moved; }
};

}  // namespace tremolas
