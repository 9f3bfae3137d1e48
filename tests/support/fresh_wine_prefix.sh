#!/usr/bin/env bash
# Makes the Wine prefix that WINEPREFIX names afresh, as a new machine has it, so that nothing an
# earlier run left there (a registration, a regional setting, an installation) passes for the
# machine's own.
# Usage: fresh_wine_prefix.sh WINE
set -euo pipefail
rm -rf "$WINEPREFIX"
"$1" wineboot -i
"$WINESERVER" -w
