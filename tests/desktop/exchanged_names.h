#pragma once

#include <filesystem>

// While one lives, the first change this program makes to the file system (a mode set, a name
// removed) comes only after the two names have been exchanged, as another program can exchange them
// (renameat2 with RENAME_EXCHANGE) between a check and the act on what was checked.
class ExchangedNames {
 public:
  ExchangedNames(const std::filesystem::path& one, const std::filesystem::path& other);
  ~ExchangedNames();
  ExchangedNames(const ExchangedNames&) = delete;
  ExchangedNames& operator=(const ExchangedNames&) = delete;

  // Whether a change came, and the names were exchanged before it.
  bool Exchanged() const;
};
