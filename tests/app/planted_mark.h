#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// What a plugin planted by another user does as soon as it is loaded: it notes whom it runs as in
// the file that LOAN_TEST_PLANT_MARK names, where it could as well copy that user's files.
namespace {

[[maybe_unused]] const bool kMarked = [] {
  const char* mark = std::getenv("LOAN_TEST_PLANT_MARK");
  FILE* file = mark ? std::fopen(mark, "a") : nullptr;
  if (!file) return false;
  std::fprintf(file, "ran as %d\n", static_cast<int>(::getuid()));
  std::fclose(file);
  return true;
}();

}  // namespace
