#include <QDir>

#include "desktop/hand_over_place.h"
#include "desktop/platform_paths.h"

namespace desktop {

// The temporary folder is in the user's own profile, out of other users' reach.
std::optional<std::filesystem::path> HandOverPlace(sheet::ReasonLog&) {
  return FileSystemPath(QDir::tempPath());
}

std::vector<std::filesystem::path> HandOverPlacesInUse(sheet::ReasonLog&) {
  return {FileSystemPath(QDir::tempPath())};
}

}  // namespace desktop
