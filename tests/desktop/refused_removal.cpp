#include "refused_removal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {
std::string refused;
}

// Defined in the program, unlink() is found before the C library's by every library it loads.
extern "C" int unlink(const char* path) noexcept {
  if (!refused.empty() && refused == path) {
    errno = EBUSY;
    return -1;
  }
  return unlinkat(AT_FDCWD, path, 0);
}

RefusedRemoval::RefusedRemoval(const std::filesystem::path& file) { refused = file.string(); }

RefusedRemoval::~RefusedRemoval() { refused.clear(); }
