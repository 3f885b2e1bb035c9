/*
 * Reads the soft limits of the process and, if either is finite, caps malloc at one arena.
 */
#include "app/malloc_arenas.h"

#include <malloc.h>
#include <sys/resource.h>

namespace tremolas {
namespace {

bool Limited(int resource) {
  struct rlimit limit {};
  // A limit that cannot be read counts as none.
  return ::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

}  // namespace

void OneHeapUnderAMemoryLimit() {
  if (Limited(RLIMIT_AS) || Limited(RLIMIT_DATA)) ::mallopt(M_ARENA_MAX, 1);
}

}  // namespace tremolas
