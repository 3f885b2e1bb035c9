#pragma once

#include "formula/real.h"

namespace tremolas {

// Asked now and then, on the thread that started it, while a computation
// that may be long runs: how far it has come, and whether to go on.
class ComputationWatch {
 public:
  virtual ~ComputationWatch() = default;
  // `done` is the part done, from 0 to 1; false abandons the computation.
  virtual bool KeepGoing(Real done) = 0;
};

// One stage of a watched computation: the stage's own part done, from 0 to
// 1, is the share [start, start + share] of the whole that `whole` sees.
// Without a watch to pass it on to, it always goes on.
class WatchedShare final : public ComputationWatch {
 public:
  WatchedShare(ComputationWatch* whole, Real start, Real share) : whole_(whole), start_(start), share_(share) {}
  bool KeepGoing(Real done) override { return whole_ == nullptr || whole_->KeepGoing(start_ + share_ * done); }

 private:
  ComputationWatch* whole_;
  Real start_;
  Real share_;
};

}  // namespace tremolas
