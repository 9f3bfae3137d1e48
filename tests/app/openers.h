#pragma once

// What the desktop opens web addresses and .xlsx files with, for the time of a test: the opener
// stand-in beside the test, noting what it is given in a folder of the test's own.
#include <filesystem>
#include <string>

#include "fake_excel.h"

class Openers {
 public:
  // With `xlsx`, the stand-in is also the program of the .xlsx file type.
  explicit Openers(bool xlsx);
  ~Openers();
  Openers(const Openers&) = delete;
  Openers& operator=(const Openers&) = delete;

  // What it was given, a line each.
  std::string Opened() const;

  // Where it notes them and keeps a copy of each file.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"loan-test-opened";

 private:
  void RemoveAll() const;

  ClassRegistration classes_;
};

// The whole of a file, as bytes.
std::string Contents(const std::filesystem::path& file);
