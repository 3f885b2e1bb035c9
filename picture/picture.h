#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "picture/drawing_context.h"
#include "picture/picture_record.h"

namespace tremolas {

// A closed recorded picture: an immutable sequence of drawing records, cheap
// to copy (copies share the records). A default-constructed picture is empty
// and plays nothing.
//
// A picture is a list of parts, each either a run of records of its own or an
// earlier picture it contains. Continuing a picture in a new recording thus
// costs one shared reference, not a copy of its records.
class Picture {
 public:
  Picture() = default;

  [[nodiscard]] bool Empty() const { return node_ == nullptr; }
  // Whether the two are one picture, sharing all their records (so drawing
  // one again draws the other); two empty pictures are.
  [[nodiscard]] bool SameAs(const Picture& other) const { return node_ == other.node_; }
  // The number of drawing records, counting those of contained pictures.
  [[nodiscard]] std::size_t RecordCount() const;

  void PlayOnto(DrawingContext& target) const;
  // The same, asking `keepGoing` now and then (first before any record)
  // with the number of records played so far: false when it said no, the
  // rest left unplayed.
  bool PlayOnto(DrawingContext& target, const std::function<bool(std::size_t played)>& keepGoing) const;

  // Calls visit with each run of records, in drawing order.
  void ForEachRun(const std::function<void(std::span<const PictureRecord>)>& visit) const;

  // The records in drawing order, flattened.
  [[nodiscard]] std::vector<PictureRecord> Records() const;

 private:
  friend class Recording;
  struct Node;
  using Part = std::variant<Picture, std::vector<PictureRecord>>;

  explicit Picture(std::vector<Part> parts);
  // ForEachRun, stopped once `visit` returns false: false then.
  bool VisitRuns(const std::function<bool(std::span<const PictureRecord>)>& visit) const;

  std::shared_ptr<Node> node_;
};

}  // namespace tremolas
