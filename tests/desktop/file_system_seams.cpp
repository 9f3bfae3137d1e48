// Defined in the program, these functions of the C library are found before the C library's own by
// every library it loads, Qt's included; each does what RefusedRemoval and ExchangedNames say, then
// what the C library does.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "exchanged_names.h"
#include "refused_removal.h"

namespace {

namespace fs = std::filesystem;

fs::path refused;
fs::path exchangedOne;
fs::path exchangedOther;
bool exchanged = false;

template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// The path that a name given relative to a folder's descriptor stands for.
fs::path PathAt(int folder, const char* name) {
  if (folder == AT_FDCWD || name[0] == '/') return name;
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(folder), error) / name;
}

void BeforeChange() {
  if (exchangedOne.empty()) return;
  exchanged = ::renameat2(AT_FDCWD, exchangedOne.c_str(), AT_FDCWD, exchangedOther.c_str(),
                          RENAME_EXCHANGE) == 0;
  exchangedOne.clear();
}

bool Refused(int folder, const char* name) {
  if (refused.empty() || PathAt(folder, name) != refused) return false;
  errno = EBUSY;
  return true;
}

}  // namespace

extern "C" int unlinkat(int folder, const char* name, int flags) noexcept {
  BeforeChange();
  if (Refused(folder, name)) return -1;
  return Next<int(int, const char*, int)>("unlinkat")(folder, name, flags);
}

extern "C" int unlink(const char* path) noexcept { return unlinkat(AT_FDCWD, path, 0); }

extern "C" int rmdir(const char* path) noexcept { return unlinkat(AT_FDCWD, path, AT_REMOVEDIR); }

extern "C" int fchmodat(int folder, const char* name, mode_t mode, int flags) noexcept {
  BeforeChange();
  return Next<int(int, const char*, mode_t, int)>("fchmodat")(folder, name, mode, flags);
}

extern "C" int chmod(const char* path, mode_t mode) noexcept {
  return fchmodat(AT_FDCWD, path, mode, 0);
}

extern "C" int fchmod(int descriptor, mode_t mode) noexcept {
  BeforeChange();
  return Next<int(int, mode_t)>("fchmod")(descriptor, mode);
}

RefusedRemoval::RefusedRemoval(const fs::path& path) { refused = path; }

RefusedRemoval::~RefusedRemoval() { refused.clear(); }

ExchangedNames::ExchangedNames(const fs::path& one, const fs::path& other) {
  exchangedOne = one;
  exchangedOther = other;
  exchanged = false;
}

ExchangedNames::~ExchangedNames() { exchangedOne.clear(); }

bool ExchangedNames::Exchanged() const { return exchanged; }
