#pragma once

#include <cstddef>
#include <string>

namespace tremolas {

// A temporary file's name, removed if SIGINT, SIGTERM or SIGHUP ends the
// process while the object lives, so that a write cut off by one of them
// leaves nothing behind. A signal the process ignores stays ignored; one it
// handles is passed on to its handler after the removal.
class LiveTemporary {
 public:
  explicit LiveTemporary(const std::string& path);
  ~LiveTemporary();
  LiveTemporary(const LiveTemporary&) = delete;
  LiveTemporary& operator=(const LiveTemporary&) = delete;

 private:
  std::size_t slot_;
};

}  // namespace tremolas
