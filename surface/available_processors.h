#pragma once

namespace tremolas {

// How many processors this process may run on: those of its affinity mask
// (as taskset or a cpuset leave it), or the machine's when the mask cannot be
// read; at least 1.
unsigned AvailableProcessors();

}  // namespace tremolas
