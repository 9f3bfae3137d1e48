// Defined in the program, these functions of the C library are found before the C library's own;
// each notes what synced_renames.h reports, then does what the C library does.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <utility>

#include "synced_renames.h"

namespace {

using FileId = std::pair<dev_t, ino_t>;

std::set<FileId> synced;
int renames = 0;
int unsynced = 0;

template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void Synced(int descriptor) {
  struct stat file {};
  if (::fstat(descriptor, &file) == 0) synced.insert({file.st_dev, file.st_ino});
}

}  // namespace

extern "C" int fdatasync(int descriptor) {
  Synced(descriptor);
  return Next<int(int)>("fdatasync")(descriptor);
}

extern "C" int fsync(int descriptor) {
  Synced(descriptor);
  return Next<int(int)>("fsync")(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  struct stat file {};
  if (::lstat(from, &file) == 0) {
    ++renames;
    if (!synced.count({file.st_dev, file.st_ino})) ++unsynced;
  }
  return Next<int(const char*, const char*)>("rename")(from, to);
}

namespace synced_renames {

void Forget() {
  synced.clear();
  renames = 0;
  unsynced = 0;
}

int Renames() { return renames; }

int RenamesOfUnsyncedFiles() { return unsynced; }

}  // namespace synced_renames
