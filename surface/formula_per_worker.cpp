/*
 * Makes one formula copy for each worker beyond the calling thread, and adds the copies' counts to
 * the original on destruction.
 */
#include "surface/formula_per_worker.h"

namespace tremolas {

FormulaPerWorker::FormulaPerWorker(Formula& formula, const WorkerPool& pool) : formula_(formula) {
  copies_.reserve(pool.size() - 1);
  for (unsigned worker = 1; worker < pool.size(); ++worker) copies_.push_back(formula.ForAnotherThread());
}

FormulaPerWorker::~FormulaPerWorker() {
  for (const Formula& copy : copies_) formula_.AddCountsOf(copy);
}

}  // namespace tremolas
