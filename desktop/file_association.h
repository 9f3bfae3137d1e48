#pragma once

#include <string>

namespace desktop {

// Whether Windows has a default action (what a double-click does) for files of the extension.
bool HasDefaultAction(const std::wstring& extension);

// The program that the default action for files of the extension starts; empty where there is
// none.
std::wstring DefaultActionProgram(const std::wstring& extension);

// Runs the default action of the file's type on it, as a double-click does, without waiting for
// the program it starts; false where there is none or it failed.
bool OpenWithDefaultAction(const std::wstring& file);

}  // namespace desktop
