// Defined in the program, getpwuid_r() is found before the C library's own; it answers as
// PasswordDatabaseHome says, else as the C library does.
#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "password_database_home.h"

namespace {

std::optional<std::string> home;

}  // namespace

extern "C" int getpwuid_r(uid_t user, struct passwd* entry, char* buffer, size_t size,
                          struct passwd** result) {
  if (!home || user != ::geteuid()) {
    using Function = int(uid_t, struct passwd*, char*, size_t, struct passwd**);
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, "getpwuid_r"))(user, entry, buffer, size,
                                                                         result);
  }
  *result = nullptr;
  if (home->empty()) return 0;
  if (home->size() + 1 > size) return ERANGE;
  std::memcpy(buffer, home->c_str(), home->size() + 1);
  char* none = buffer + home->size();
  *entry = {none, none, user, ::getegid(), none, buffer, none};
  *result = entry;
  return 0;
}

PasswordDatabaseHome::PasswordDatabaseHome(const std::filesystem::path& path) {
  home = path.string();
}

PasswordDatabaseHome::~PasswordDatabaseHome() { home.reset(); }
