#pragma once

#include <filesystem>

// While one lives, getpwuid_r() gives the user this program acts as the home folder named, or no
// entry at all where the path is empty, as the password database of a machine may; every other
// user's entry is the system's.
class PasswordDatabaseHome {
 public:
  explicit PasswordDatabaseHome(const std::filesystem::path& home);
  ~PasswordDatabaseHome();
  PasswordDatabaseHome(const PasswordDatabaseHome&) = delete;
  PasswordDatabaseHome& operator=(const PasswordDatabaseHome&) = delete;
};
