#pragma once

#include <cstdint>

namespace tremolas {

// FNV-1a, 64 bits: a digest that is the same from one run and one build to
// the next, for names and stamps rather than for security.
class Fnv1a {
 public:
  constexpr void Byte(std::uint8_t byte) {
    hash_ ^= byte;
    hash_ *= kPrime;
  }
  [[nodiscard]] constexpr std::uint64_t Digest() const { return hash_; }

 private:
  static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
  static constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash_ = kOffsetBasis;
};

}  // namespace tremolas
