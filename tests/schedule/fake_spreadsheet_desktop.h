#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "spreadsheet_desktop.h"

// A desktop that finds a spreadsheet application or not, makes its folders below one test folder
// and records each file it is asked to open instead of starting anything.
class FakeSpreadsheetDesktop final : public sheet::SpreadsheetDesktop {
 public:
  explicit FakeSpreadsheetDesktop(bool hasProgram) : hasProgram_(hasProgram) {
    // Test programs run side by side, so each takes a folder no other has.
    std::random_device random;
    do {
      root_ = std::filesystem::temp_directory_path() / ("loan-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(root_));
  }
  ~FakeSpreadsheetDesktop() override { std::filesystem::remove_all(root_); }

  std::optional<sheet::SpreadsheetProgram> FindProgram() override {
    ++findCalls;
    if (!hasProgram_) return std::nullopt;
    return sheet::SpreadsheetProgram{{"spreadsheet", "-n"}};
  }
  std::optional<std::filesystem::path> MakePrivateFolder() override {
    if (!canMakeFolders) return std::nullopt;
    const auto folder = root_ / std::to_string(folders++);
    std::filesystem::create_directory(folder);
    return folder;
  }
  bool Open(const sheet::SpreadsheetProgram& program, const std::filesystem::path& file) override {
    opened.push_back({program, file});
    return true;
  }

  struct Opening {
    sheet::SpreadsheetProgram program;
    std::filesystem::path file;
  };
  std::vector<Opening> opened;
  int findCalls = 0;
  int folders = 0;
  bool canMakeFolders = true;

 private:
  bool hasProgram_;
  std::filesystem::path root_;
};
