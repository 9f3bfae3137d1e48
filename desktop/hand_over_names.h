#pragma once

#include <QString>

// How the folders of hand-overs and the files in them are named, on every platform.
namespace desktop {

// Each folder's name is this prefix and six letters or digits, which QTemporaryDir chooses.
inline constexpr char kHandOverFolderPrefix[] = "loan-schedule-";

bool IsHandOverFolderName(const QString& name);
bool IsHandedOverFileName(const QString& name);

}  // namespace desktop
