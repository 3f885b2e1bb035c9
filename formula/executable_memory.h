#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tremolas {

// A block of machine code: written while writable, then made executable
// and read-only (never both writable and executable).
class ExecutableMemory {
 public:
  ExecutableMemory() = default;
  // An empty block when the system refuses the memory.
  static ExecutableMemory FromCode(const std::vector<std::uint8_t>& code);
  ~ExecutableMemory();
  ExecutableMemory(ExecutableMemory&& other) noexcept;
  ExecutableMemory& operator=(ExecutableMemory&& other) noexcept;
  ExecutableMemory(const ExecutableMemory&) = delete;
  ExecutableMemory& operator=(const ExecutableMemory&) = delete;

  const void* entry() const { return address_; }
  bool empty() const { return address_ == nullptr; }

 private:
  void Release();
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tremolas
