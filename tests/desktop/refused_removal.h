#pragma once

#include <filesystem>

// While one lives, this program cannot remove the file it names, as Windows cannot remove a file
// that an application holds open: unlink() of that path fails with EBUSY, Qt's own calls included.
// Any other path is removed as ever.
class RefusedRemoval {
 public:
  explicit RefusedRemoval(const std::filesystem::path& file);
  ~RefusedRemoval();
  RefusedRemoval(const RefusedRemoval&) = delete;
  RefusedRemoval& operator=(const RefusedRemoval&) = delete;
};
