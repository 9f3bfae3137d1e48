#pragma once

#include <filesystem>
#include <string>

// The text of a part of an .xlsx package (a file inside its zip archive), as Python's zip reader
// gives it; empty where the package has no such part.
std::string ReadPart(const std::filesystem::path& file, const char* part);
