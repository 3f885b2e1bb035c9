#pragma once

#include <chrono>
#include <functional>

#include "platform/window_system.h"
#include "surface/computation_watch.h"

namespace tremolas {

// The watch over a computation of the window: once it has run for a moment,
// the wait cursor and the part done in the status line, renewed now and
// then; Escape (a waiting cancel message) abandons it. Asked more often, it
// only looks at the clock: the machine's, not the window system's tick, so
// that how often it is asked changes nothing a test sees.
class ComputationProgress final : public ComputationWatch {
 public:
  // What the watch reads the time from: the machine's steady clock, or one a
  // test moves on.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static std::chrono::steady_clock::time_point MachineTime() { return std::chrono::steady_clock::now(); }

  explicit ComputationProgress(WindowSystem& window, Clock clock = MachineTime);

  bool KeepGoing(Real done) override;
  // Whether the wait cursor and the progress were shown.
  [[nodiscard]] bool Shown() const { return shown_; }

 private:
  WindowSystem& window_;
  Clock clock_;
  std::chrono::steady_clock::time_point lastLook_;
  bool shown_ = false;
};

}  // namespace tremolas
