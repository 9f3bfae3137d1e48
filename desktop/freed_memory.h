#pragma once

namespace desktop {

// Lets the process keep the memory it frees for its next use instead of handing it back to the
// system at once. Writing a workbook takes and frees zlib's buffers for every part of the file;
// handed back and taken again each time, they cost more in page faults and flushed address
// caches than the writing itself. Called once, at start-up.
void KeepFreedMemoryForReuse();

}  // namespace desktop
