#include "desktop/freed_memory.h"

namespace desktop {

// The Windows heap keeps freed blocks of this size for reuse by itself.
void KeepFreedMemoryForReuse() {}

}  // namespace desktop
