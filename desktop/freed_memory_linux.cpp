#include <malloc.h>

#include "desktop/freed_memory.h"

namespace desktop {

namespace {
// Far more than a hand-over frees at once, far less than a desktop notices.
constexpr int kKeptBytes = 8 << 20;
}  // namespace

void KeepFreedMemoryForReuse() { mallopt(M_TRIM_THRESHOLD, kKeptBytes); }

}  // namespace desktop
