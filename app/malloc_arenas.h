#pragma once

namespace tremolas {

// Under a limit of the address space (ulimit -v) or of the data segment,
// makes every thread allocate from the one heap. glibc otherwise reserves
// 64 MB of address space for each heap its threads come to use, as many as
// happen to contend, so whether a picture fits under the limit would depend
// on the number of threads and on chance. Without a limit the heaps stay
// as glibc makes them. Called first thing in main, before any thread.
void OneHeapUnderAMemoryLimit();

}  // namespace tremolas
