/*
 * Copies machine code into pages mapped from the system and unmaps them when their owner goes. An
 * object owns at most one mapping, a null address marks none, and a move empties its source so
 * that no block is unmapped twice.
 */
#include "executable_memory.h"

#include <sys/mman.h>

#include <cstring>
#include <utility>

namespace tremolas {

ExecutableMemory ExecutableMemory::FromCode(const std::vector<std::uint8_t>& code) {
  ExecutableMemory memory;
  // mmap refuses a length of zero.
  if (code.empty()) return memory;
  void* address = mmap(nullptr, code.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (address == MAP_FAILED) return memory;
  std::memcpy(address, code.data(), code.size());
  // The copy has to come first: this call takes the write permission away as it grants execution.
  if (mprotect(address, code.size(), PROT_READ | PROT_EXEC) != 0) {
    munmap(address, code.size());
    return memory;
  }
  memory.address_ = address;
  memory.size_ = code.size();
  return memory;
}

ExecutableMemory::~ExecutableMemory() { Release(); }

ExecutableMemory::ExecutableMemory(ExecutableMemory&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ExecutableMemory& ExecutableMemory::operator=(ExecutableMemory&& other) noexcept {
  // A self-move would otherwise unmap the block it is meant to keep.
  if (this != &other) {
    Release();
    address_ = std::exchange(other.address_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void ExecutableMemory::Release() {
  if (address_ != nullptr) munmap(address_, size_);
  address_ = nullptr;
  size_ = 0;
}

}  // namespace tremolas
