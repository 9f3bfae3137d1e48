#!/usr/bin/env bash
# The window's frame is centred on a display with a window manager, which tells the frame only once
# it has put the window on screen (the offscreen platform tells it at once), in the area that the
# manager leaves free of the strips it reserves for a panel and a dock.
# Usage: frame_centred_under_a_window_manager.sh WINDOW_DEFINITION_TEST
set -euo pipefail
window_test=$1
# shellcheck source=scripts/virtual_display.sh
source "$(dirname "$0")/../../scripts/virtual_display.sh"
work=$(mktemp -d)
manager=
cleanup() {
  local status=$?
  set +e
  [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ] && cat "$work/openbox.log"
  [ -n "$manager" ] && kill "$manager" && wait "$manager"
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
start_virtual_display "$work" -screen 0 1280x800x24

# Openbox keeps its settings and log in the test's own folder; it reserves a strip on the left and
# one at the bottom, so that the free area is centred elsewhere than the screen.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME/openbox"
cat >"$XDG_CONFIG_HOME/openbox/rc.xml" <<'SETTINGS'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>48</bottom><left>160</left><right>0</right></margins>
</openbox_config>
SETTINGS
openbox --sm-disable --startup "touch $(printf %q "$work/managed")" >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  [ -e "$work/managed" ] && break
  sleep 0.1
done
[ -e "$work/managed" ] || { echo "openbox did not start"; exit 1; }

QT_QPA_PLATFORM=xcb "$window_test" frameIsCentredOnTheScreen
