#pragma once

#include <vector>

#include "formula/formula.h"
#include "surface/worker_pool.h"

namespace tremolas {

// The formula for each worker of a pool during one computation: the formula
// itself on the calling thread (worker 0), a copy of it on every other.
// What the copies counted goes back into the formula when this ends.
class FormulaPerWorker {
 public:
  FormulaPerWorker(Formula& formula, const WorkerPool& pool);
  ~FormulaPerWorker();
  FormulaPerWorker(const FormulaPerWorker&) = delete;
  FormulaPerWorker& operator=(const FormulaPerWorker&) = delete;

  Formula& operator[](unsigned worker) { return worker == 0 ? formula_ : copies_[worker - 1]; }

 private:
  Formula& formula_;
  std::vector<Formula> copies_;
};

}  // namespace tremolas
