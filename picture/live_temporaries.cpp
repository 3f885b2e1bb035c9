#include "picture/live_temporaries.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#include "picture/atomic_file.h"

namespace tremolas {
namespace {

// The names are kept where a signal handler may read them: fixed slots,
// each marked as holding a whole name only once it is written.
constexpr std::size_t kSlots = 64;
constexpr std::size_t kNoSlot = kSlots;
constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<bool> named{false};
  std::array<char, kLongestPath + 1> path{};
};
std::array<Slot, kSlots> slots;
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

void RemoveLiveTemporaries(int signal) {
  for (Slot& slot : slots) {
    if (slot.named.load()) ::unlink(slot.path.data());
  }
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] != signal) continue;
    const struct sigaction& previous = previousActions[i];
    if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL) {
      previous.sa_handler(signal);
      return;
    }
    // Otherwise the process ends as it would have: the signal, raised again
    // under its earlier action, arrives once this handler returns.
    ::sigaction(signal, &previous, nullptr);
    ::raise(signal);
  }
}

void InstallHandlers() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction current {};
    if (::sigaction(kEndingSignals[i], nullptr, &current) != 0) continue;
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN) continue;
    previousActions[i] = current;
    struct sigaction removal {};
    removal.sa_handler = &RemoveLiveTemporaries;
    sigemptyset(&removal.sa_mask);
    removal.sa_flags = SA_RESTART;
    ::sigaction(kEndingSignals[i], &removal, nullptr);
  }
}

}  // namespace

LiveTemporary::LiveTemporary(const std::string& path) : slot_(kNoSlot) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandlers);
  if (path.size() > kLongestPath) return;
  for (std::size_t i = 0; i < kSlots; ++i) {
    bool free = false;
    if (!slots[i].taken.compare_exchange_strong(free, true)) continue;
    std::memcpy(slots[i].path.data(), path.c_str(), path.size() + 1);
    slots[i].named.store(true);
    slot_ = i;
    return;
  }
}

LiveTemporary::~LiveTemporary() {
  if (slot_ == kNoSlot) return;
  slots[slot_].named.store(false);
  slots[slot_].taken.store(false);
}

}  // namespace tremolas
