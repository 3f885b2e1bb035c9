#pragma once

#include <cstdint>
#include <string_view>

#include "picture/fnv1a.h"

namespace tremolas {

// Raised whenever what passes between the program and its modules changes
// in a way sizes do not show (a function's meaning, a field's order).
inline constexpr std::uint64_t kModuleInterfaceRevision = 1;

// The stamp of the build that makes a module, or loads one: the compiler,
// the interface's revision, and the size and alignment of each type that
// passes between them. A module whose stamp is not the program's comes from
// another build and would read memory laid out otherwise: it is refused.
template <typename... Types>
constexpr std::uint64_t ModuleStamp() {
  Fnv1a hash;
  const auto mix = [&hash](std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) hash.Byte(static_cast<std::uint8_t>(value >> (8 * byte)));
  };
  for (const char c : std::string_view(__VERSION__)) mix(static_cast<unsigned char>(c));
  mix(kModuleInterfaceRevision);
  (mix(sizeof(Types)), ...);
  (mix(alignof(Types)), ...);
  return hash.Digest();
}

// What the program expects of a module: the function the module exports
// that gives its stamp, and the stamp it must give.
struct ModuleInterface {
  const char* stampEntry;
  std::uint64_t stamp;
};
using ModuleStampEntry = std::uint64_t (*)();

}  // namespace tremolas
