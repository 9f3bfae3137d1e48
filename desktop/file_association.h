#pragma once

#include <optional>
#include <string>

namespace desktop {

// The program that Windows opens files of the extension (".xlsx") with, as a path; empty where no
// program is registered for it.
std::optional<std::wstring> ProgramOpening(const std::wstring& extension);

// Whether Windows has a default action (what a double-click does) for files of the extension.
bool HasDefaultAction(const std::wstring& extension);

// Runs the default action of the file's type on it, as a double-click does, without waiting for
// the program it starts; false where there is none or it failed.
bool OpenWithDefaultAction(const std::wstring& file);

}  // namespace desktop
