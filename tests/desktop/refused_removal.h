#pragma once

#include <filesystem>

// While one lives, this program cannot remove the file or folder it names, as Windows cannot
// remove a file that an application holds open: unlink(), unlinkat() and rmdir() of that path fail
// with EBUSY, Qt's own calls included. Any other path is removed as ever.
class RefusedRemoval {
 public:
  explicit RefusedRemoval(const std::filesystem::path& path);
  ~RefusedRemoval();
  RefusedRemoval(const RefusedRemoval&) = delete;
  RefusedRemoval& operator=(const RefusedRemoval&) = delete;
};
