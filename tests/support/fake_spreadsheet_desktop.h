#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sheet/xlsx/spreadsheet_desktop.h"

// A desktop that finds a spreadsheet application or not, makes its folders below a test folder
// of its own and records each file it is asked to open instead of starting anything; `onOpen`
// may look at the file while it is handed over.
class FakeSpreadsheetDesktop final : public sheet::xlsx::SpreadsheetDesktop {
 public:
  explicit FakeSpreadsheetDesktop(bool hasProgram) : hasProgram_(hasProgram) {
    // Test programs run side by side, so each takes a folder no other has.
    std::random_device random;
    do {
      root_ = std::filesystem::temp_directory_path() / ("loan-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(root_));
  }
  ~FakeSpreadsheetDesktop() override { std::filesystem::remove_all(root_); }
  FakeSpreadsheetDesktop(const FakeSpreadsheetDesktop&) = delete;
  FakeSpreadsheetDesktop& operator=(const FakeSpreadsheetDesktop&) = delete;

  std::optional<sheet::xlsx::SpreadsheetProgram> FindProgram() override {
    ++findCalls;
    if (!hasProgram_) return std::nullopt;
    return sheet::xlsx::SpreadsheetProgram{{"spreadsheet", "-n"}};
  }
  std::optional<std::filesystem::path> MakePrivateFolder() override {
    if (!canMakeFolders) return std::nullopt;
    if (givenFolder) return givenFolder;
    const auto folder = root_ / std::to_string(folders++);
    std::filesystem::create_directory(folder);
    return folder;
  }
  bool Open(const sheet::xlsx::SpreadsheetProgram& program,
            const std::filesystem::path& file) override {
    if (!canOpen) return false;
    opened.push_back({program, file});
    if (onOpen) onOpen(file);
    return true;
  }

  struct Opening {
    sheet::xlsx::SpreadsheetProgram program;
    std::filesystem::path file;
  };
  std::vector<Opening> opened;
  std::function<void(const std::filesystem::path& file)> onOpen;
  int findCalls = 0;
  int folders = 0;
  bool canMakeFolders = true;
  bool canOpen = true;
  // Handed out as it is instead of a new folder, where set.
  std::optional<std::filesystem::path> givenFolder;

 private:
  bool hasProgram_;
  std::filesystem::path root_;
};
