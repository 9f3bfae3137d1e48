#pragma once

#include <optional>
#include <string>

namespace desktop {

// The program that Windows opens files of the extension (".xlsx") with, as a path; empty where no
// program is registered for it.
std::optional<std::wstring> ProgramOpening(const std::wstring& extension);

}  // namespace desktop
