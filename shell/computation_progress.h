#pragma once

#include <chrono>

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
  explicit ComputationProgress(WindowSystem& window);

  bool KeepGoing(Real done) override;
  // Whether the wait cursor and the progress were shown.
  [[nodiscard]] bool Shown() const { return shown_; }

 private:
  WindowSystem& window_;
  std::chrono::steady_clock::time_point lastLook_;
  bool shown_ = false;
};

}  // namespace tremolas
