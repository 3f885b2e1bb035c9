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

}  // namespace tremolas
