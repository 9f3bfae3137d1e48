#include "written_package.h"

#include <cstdio>

std::string ReadPart(const std::filesystem::path& file, const char* part) {
  const std::string command =
      "/usr/bin/python3 -c 'import sys, zipfile; "
      "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])"
      ".decode())' '" +
      file.string() + "' '" + part + "'";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      text.append(buffer, read);
    }
    pclose(pipe);
  }
  return text;
}
