#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sheet::xlsx {

// A spreadsheet application found on the desktop: the command that opens a workbook file, the
// file's path to be added as the last argument; none where the desktop opens the file as it opens
// one the user double-clicks.
struct SpreadsheetProgram {
  std::vector<std::string> command;
};

// The name, without its extension, of each file handed over: plain ASCII, which every application
// reads under any locale.
inline constexpr char kHandedOverFileStem[] = "RepaymentSchedule";

// What the in-process workbook needs of the desktop to hand its file over.
class SpreadsheetDesktop {
 public:
  virtual ~SpreadsheetDesktop() = default;
  // Looks for an application that opens .xlsx files, starting nothing.
  virtual std::optional<SpreadsheetProgram> FindProgram() = 0;
  // A new folder that only the user can reach, under an unpredictable name.
  virtual std::optional<std::filesystem::path> MakePrivateFolder() = 0;
  // Starts the program on the file, without a shell, and returns without waiting for it; from
  // then on neither the file nor its folder can be written.
  virtual bool Open(const SpreadsheetProgram& program, const std::filesystem::path& file) = 0;
};

}  // namespace sheet::xlsx
