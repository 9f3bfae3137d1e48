#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, so that the Windows programs it starts under
# Wine open real windows; the Wine prefix's processes end with it, since they would hold on to the
# display.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/virtual_display.sh
source "$here/../../scripts/virtual_display.sh"

work=$(mktemp -d)
finish() {
  if [ -n "${WINESERVER:-}" ]; then
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" -w 2>/dev/null
  fi
  stop_virtual_display
  rm -rf "$work"
}
trap finish EXIT
start_virtual_display "$work" -screen 0 1024x768x24 || exit 1
"$@"
