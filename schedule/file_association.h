#pragma once

#include <optional>
#include <string>

namespace sheet {

// The program that Windows opens files of the extension (".xlsx") with, as a path in UTF-8;
// empty where no program is registered for it.
std::optional<std::string> ProgramOpening(const std::wstring& extension);

}  // namespace sheet
