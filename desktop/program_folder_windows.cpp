#include "desktop/program_folder.h"

namespace desktop {

// Windows loads the DLLs beside the program, Qt's among them, before any of the program runs, so
// a check here would come after a planted DLL had run: the folder's own permissions protect it,
// which Program Files has and the installer gives any other folder.
std::optional<std::string> ProgramFolderRefusal() { return std::nullopt; }

}  // namespace desktop
