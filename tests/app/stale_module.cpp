// A module as another build of the program would have made it: the same
// functions, another stamp.
#include <cstdint>

extern "C" [[gnu::visibility("default")]] std::uint64_t tremolas_cairo_stamp() { return 1; }
extern "C" [[gnu::visibility("default")]] const void* tremolas_cairo_functions() { return nullptr; }
