#include "picture/picture.h"

#include <utility>

namespace tremolas {

struct Picture::Node {
  explicit Node(std::vector<Part> p);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::vector<Part> parts;
  std::size_t recordCount = 0;
  // The next node waiting to be taken apart while a chain is destroyed.
  std::shared_ptr<Node> nextPending;
};

Picture::Node::Node(std::vector<Part> p) : parts(std::move(p)) {
  for (const Part& part : parts) {
    if (const auto* inner = std::get_if<Picture>(&part)) {
      recordCount += inner->RecordCount();
    } else {
      recordCount += std::get<std::vector<PictureRecord>>(part).size();
    }
  }
}

// Each continuation nests the earlier picture one level deeper, so a long
// session builds a long chain; it is taken apart with a loop instead of
// recursive destructors, which could exhaust the stack. The nodes waiting
// are linked through themselves: a destructor must not allocate, as memory
// may have run out.
Picture::Node::~Node() {
  std::shared_ptr<Node> pending;
  const auto takeContained = [&pending](std::vector<Part>& from) {
    for (Part& part : from) {
      auto* inner = std::get_if<Picture>(&part);
      if (inner == nullptr || !inner->node_) continue;
      std::shared_ptr<Node> contained = std::move(inner->node_);
      if (contained.use_count() == 1) {
        contained->nextPending = std::move(pending);
        pending = std::move(contained);
      }
    }
  };
  takeContained(parts);
  while (pending) {
    const std::shared_ptr<Node> node = std::move(pending);
    pending = std::move(node->nextPending);
    takeContained(node->parts);
  }
}

Picture::Picture(std::vector<Part> parts) : node_(std::make_shared<Node>(std::move(parts))) {}

std::size_t Picture::RecordCount() const { return node_ ? node_->recordCount : 0; }

void Picture::ForEachRun(const std::function<void(std::span<const PictureRecord>)>& visit) const {
  VisitRuns([&visit](std::span<const PictureRecord> run) {
    visit(run);
    return true;
  });
}

bool Picture::VisitRuns(const std::function<bool(std::span<const PictureRecord>)>& visit) const {
  struct Frame {
    const Node* node;
    std::size_t next;
  };
  std::vector<Frame> stack;
  if (node_) stack.push_back({node_.get(), 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.node->parts.size()) {
      stack.pop_back();
      continue;
    }
    const Part& part = top.node->parts[top.next++];
    if (const auto* inner = std::get_if<Picture>(&part)) {
      if (inner->node_) stack.push_back({inner->node_.get(), 0});
    } else if (!visit(std::get<std::vector<PictureRecord>>(part))) {
      return false;
    }
  }
  return true;
}

void Picture::PlayOnto(DrawingContext& target) const {
  ForEachRun([&target](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) PlayRecord(record, target);
  });
}

bool Picture::PlayOnto(DrawingContext& target, const std::function<bool(std::size_t played)>& keepGoing) const {
  // Records played between two questions: a few milliseconds of long lines.
  constexpr std::size_t kRecordsBetweenLooks = 1024;
  std::size_t played = 0;
  return VisitRuns([&](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) {
      if (played % kRecordsBetweenLooks == 0 && !keepGoing(played)) return false;
      PlayRecord(record, target);
      ++played;
    }
    return true;
  });
}

std::vector<PictureRecord> Picture::Records() const {
  std::vector<PictureRecord> records;
  records.reserve(RecordCount());
  ForEachRun([&records](std::span<const PictureRecord> run) { records.insert(records.end(), run.begin(), run.end()); });
  return records;
}

}  // namespace tremolas
