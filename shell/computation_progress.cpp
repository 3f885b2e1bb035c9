#include "shell/computation_progress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

// A computation shorter than this shows nothing; a longer one shows the
// wait cursor and its progress, renewed at this interval too.
constexpr std::chrono::milliseconds kQuiet{100};

}  // namespace

ComputationProgress::ComputationProgress(WindowSystem& window, Clock clock)
    : window_(window), clock_(std::move(clock)), lastLook_(clock_()) {}

bool ComputationProgress::KeepGoing(Real done) {
  const auto now = clock_();
  if (now - lastLook_ < kQuiet) return true;
  lastLook_ = now;
  if (window_.TakeWaitingMessage(MessageKind::kCancel)) return false;
  if (!shown_) window_.ShowCursor(CursorRole::Wait);
  shown_ = true;
  char percent[4];
  const auto written =
      std::to_chars(percent, percent + sizeof percent, std::lround(std::clamp<Real>(done, 0, 1) * 100));
  window_.ShowProgress(kComputingProgress + std::string(percent, written.ptr) + kComputingProgressEnd);
  return true;
}

}  // namespace tremolas
