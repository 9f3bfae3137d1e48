#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The cases of a test that writes a workbook to `file`, which goes after each case.
template <typename Case>
class WrittenPackage : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override { std::filesystem::remove(file); }
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("loan-test-" + std::to_string(::getpid()) + ".xlsx");
};

// The text of a part of an .xlsx package (a file inside its zip archive), as Python's zip reader
// gives it; empty where the package has no such part.
std::string ReadPart(const std::filesystem::path& file, const char* part);
