#include "surface/cell_heights.h"

#include <cstring>
#include <limits>

namespace tremolas {
namespace {

// The bytes of a real that hold its value: the x87 extended format leaves
// six bytes of padding with any content.
constexpr std::size_t kValueBytes = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);
static_assert(kValueBytes <= 2 * sizeof(std::uint64_t));

// Every this many outlines the points that none of them used are forgotten.
constexpr std::uint32_t kOutlinesKept = 8;

}  // namespace

CellHeights::Key CellHeights::KeyOf(Real x, Real y) {
  Key key{};
  std::memcpy(&key[0], &x, kValueBytes);
  std::memcpy(&key[2], &y, kValueBytes);
  return key;
}

std::size_t CellHeights::KeyHash::operator()(const Key& key) const {
  std::uint64_t h = 0x9E3779B97F4A7C15ULL;
  for (const std::uint64_t word : key) {
    h ^= word + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ULL;
  }
  return static_cast<std::size_t>(h ^ (h >> 31));
}

const ContourHeights* CellHeights::Find(Real x, Real y) const {
  const auto found = entries_.find(KeyOf(x, y));
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed.store(outline_, std::memory_order_relaxed);
  return &found->second.heights;
}

void CellHeights::EndOutline(const std::vector<std::vector<Point>>& fresh) {
  for (const std::vector<Point>& points : fresh) {
    for (const Point& p : points) entries_.try_emplace(KeyOf(p.x, p.y), p.heights, outline_);
  }
  ++outline_;
  if (outline_ % kOutlinesKept != 0) return;
  std::erase_if(entries_, [&](const auto& entry) {
    return entry.second.lastUsed.load(std::memory_order_relaxed) + kOutlinesKept < outline_;
  });
}

}  // namespace tremolas
