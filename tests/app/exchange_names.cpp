// Exchanges each pair of names given, again and again until it is stopped, as another user can
// exchange two names of theirs in a folder everyone can write.
// Usage: exchange_names ONE OTHER [ONE OTHER]...
#include <fcntl.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 3 || argc % 2 == 0) {
    std::fputs("Usage: exchange_names ONE OTHER [ONE OTHER]...\n", stderr);
    return 2;
  }
  for (;;) {
    for (int i = 1; i + 1 < argc; i += 2) {
      ::renameat2(AT_FDCWD, argv[i], AT_FDCWD, argv[i + 1], RENAME_EXCHANGE);
    }
  }
}
