#include "app/module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <system_error>

#include "picture/open_file.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "«" + path.string() + "»"; }

bool Trusted(uid_t owner) { return owner == 0 || owner == ::geteuid(); }

bool WritableByOthers(mode_t mode) { return (mode & (S_IWGRP | S_IWOTH)) != 0; }

// Why a module file, or the folder that holds it, may have been changed by
// someone other than root or the user; none when it may not.
std::optional<std::string> UntrustedBecause(const fs::path& module, const struct stat& file) {
  struct stat folder {};
  if (::stat(module.parent_path().c_str(), &folder) != 0) return Quoted(module) + " no está en una carpeta";
  if (!Trusted(file.st_uid)) return Quoted(module) + " es de otro usuario";
  if (!Trusted(folder.st_uid)) return Quoted(module) + " está en una carpeta de otro usuario";
  if (WritableByOthers(file.st_mode)) return "otros usuarios pueden cambiar " + Quoted(module);
  if (WritableByOthers(folder.st_mode)) return Quoted(module) + " está en una carpeta en la que escriben otros";
  return std::nullopt;
}

bool ReadAt(int fd, void* into, std::size_t size, off_t offset) {
  return ::pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

// Whether the file holds all that its ELF headers say it does: a module cut
// short would be mapped past its end, and the first touch of the missing
// part would end the program (SIGBUS).
bool IsWholeElfObject(int fd, std::uint64_t size) {
  Elf64_Ehdr header{};
  if (!ReadAt(fd, &header, sizeof header, 0)) return false;
  const bool elf = header.e_ident[EI_MAG0] == ELFMAG0 && header.e_ident[EI_MAG1] == ELFMAG1 &&
                   header.e_ident[EI_MAG2] == ELFMAG2 && header.e_ident[EI_MAG3] == ELFMAG3 &&
                   header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_type == ET_DYN &&
                   header.e_phentsize == sizeof(Elf64_Phdr);
  if (!elf) return false;
  const auto fits = [size](std::uint64_t offset, std::uint64_t length) {
    return offset <= size && length <= size - offset;
  };
  if (!fits(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr))) return false;
  if (!fits(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize)) return false;
  for (std::uint16_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (!ReadAt(fd, &segment, sizeof segment, static_cast<off_t>(header.e_phoff + i * sizeof segment))) return false;
    if (segment.p_type == PT_LOAD && !fits(segment.p_offset, segment.p_filesz)) return false;
  }
  return true;
}

}  // namespace

std::vector<fs::path> ModuleFolders(const fs::path& programFolder) {
  if (!programFolder.is_absolute()) return {fs::path(TREMOLAS_INSTALLED_MODULE_DIR)};
  return {programFolder, (programFolder / TREMOLAS_MODULE_DIR).lexically_normal()};
}

std::variant<void*, std::string> LoadCheckedModule(const fs::path& module, const char* entry,
                                                   const ModuleInterface& interface) {
  if (!module.is_absolute()) return Quoted(module) + " no es un camino absoluto";
  const OpenFile file(::open(module.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!file || ::fstat(file.fd(), &status) != 0) return "no se encuentra " + module.filename().string();
  std::error_code error;
  const fs::path real = fs::canonical(module, error);
  if (error) return "no se encuentra " + module.filename().string();
  if (std::optional<std::string> reason = UntrustedBecause(real, status)) return *reason;
  if (!S_ISREG(status.st_mode) || !IsWholeElfObject(file.fd(), static_cast<std::uint64_t>(status.st_size))) {
    return Quoted(module) + " está incompleto o dañado";
  }
  // No one but root or the user may put another file in its place now.
  // Never unloaded: the libraries a module brings (cairo, fontconfig, CUPS)
  // are not made to be.
  void* handle = dlopen(real.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return Quoted(module) + " no se puede cargar: " + dlerror();
  const auto stamp = reinterpret_cast<ModuleStampEntry>(dlsym(handle, interface.stampEntry));
  if (stamp == nullptr || stamp() != interface.stamp) return Quoted(module) + " es de otra compilación del programa";
  if (void* address = dlsym(handle, entry)) return address;
  return Quoted(module) + " no es el módulo que se esperaba";
}

std::variant<void*, std::string> LoadModuleEntry(const char* file, const char* entry,
                                                 const ModuleInterface& interface) {
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  std::string reason = "no se encuentra " + std::string(file);
  for (const fs::path& folder : ModuleFolders(error ? fs::path() : programFolder)) {
    const fs::path module = folder / file;
    if (!fs::exists(module, error)) continue;
    std::variant<void*, std::string> loaded = LoadCheckedModule(module, entry, interface);
    if (std::holds_alternative<void*>(loaded)) return loaded;
    reason = std::get<std::string>(loaded);
  }
  return reason;
}

}  // namespace tremolas
