#pragma once

#include <optional>
#include <string>

// Whether the program may start from the folder it stands in. Qt loads plugins and reads qt.conf
// from there as soon as it starts, with the rights of whoever started the program: a folder into
// which another user can put a name, or a folder on the way to it that another can change, would
// let them run their code as that person.
namespace desktop {

// Why the program must not start from the folder it stands in, naming the folder; none where it
// may. On Linux the folder must be the user's or root's and writable by no one else, sticky or
// not, since a planted plugin is a new name; and every folder and link on the way to it as the
// hand-over places have them. On Windows the loader has taken the DLLs beside the program before
// any of it runs, so the folder's permissions are what protects it: none.
std::optional<std::string> ProgramFolderRefusal();

}  // namespace desktop
