#pragma once

// What this program renamed, and whether it had put each file's data on disk first (fdatasync()
// or fsync() of the file), as a crash between the two would otherwise leave an empty file under
// the new name.
namespace synced_renames {

// Forgets the renames so far.
void Forget();

int Renames();
int RenamesOfUnsyncedFiles();

}  // namespace synced_renames
