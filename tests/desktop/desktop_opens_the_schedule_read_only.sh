#!/usr/bin/env bash
# The schedule handed to the desktop's own spreadsheet application (here LibreOffice, named by the
# desktop's settings for spreadsheet files and started by xdg-open) comes up read-only, so that
# Save asks where to keep the work, and the file behind it can be neither changed nor joined by
# another in its folder.
# Usage: desktop_opens_the_schedule_read_only.sh HAND_OVER_PROGRAM
set -euo pipefail
hand_over=$1
# LibreOffice names its windows in the language of the locale.
export LC_ALL=C.UTF-8
# shellcheck source=scripts/virtual_display.sh
source "$(dirname "$0")/../../scripts/virtual_display.sh"
# shellcheck source=scripts/ordinary_user.sh
source "$(dirname "$0")/../../scripts/ordinary_user.sh"
work=$(mktemp -d)
folder=
cleanup() {
  set +e
  stop_virtual_display
  [ -n "$folder" ] && chmod u+w "$folder" && rm -rf "$folder"
  rm -rf "$work"
}
trap cleanup EXIT
chmod a+rx "$work"
mkdir "$work/home" "$work/profile"
run_as_user_from_root "$work/home" "$work/profile"
start_virtual_display "$work" -screen 0 1280x800x24

# The desktop's settings: LibreOffice, in a profile of its own, opens spreadsheet files.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications"
types="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"
cat >"$XDG_DATA_HOME/applications/loan-test-calc.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Spreadsheet
Exec=soffice -env:UserInstallation=file://$work/profile %U
MimeType=${types// /;};
DESKTOP
{
  echo "[Default Applications]"
  for type in $types; do echo "$type=loan-test-calc.desktop"; done
} >"$XDG_CONFIG_HOME/mimeapps.list"

# To a file: the application it starts keeps what it inherits open as long as it runs.
"${as_user[@]}" env HOME="$work/home" "$hand_over" >"$work/handed" 2>"$work/hand-over.log" \
  </dev/null || {
  cat "$work/hand-over.log"
  exit 1
}
file=$(cat "$work/handed")
folder=$(dirname "$file")
echo "handed over: $file"

window=
shown='^RepaymentSchedule\.xlsx \(read-only\) - LibreOffice Calc$'
if ! window=$(timeout 120 xdotool search --sync --name "$shown" | head -1); then
  echo "LibreOffice does not show the schedule read-only; its windows:"
  xdotool search --name 'LibreOffice' getwindowname %@ || true
  exit 1
fi
calc=$(xdotool getwindowpid "$window")
echo "LibreOffice shows the schedule read-only"
kill "$calc"
for _ in $(seq 100); do kill -0 "$calc" 2>/dev/null || break; sleep 0.1; done

modes=$(stat -c %a "$file" "$folder" | tr '\n' ' ')
[ "$modes" = "400 500 " ] || { echo "file and folder are not read-only: $modes"; exit 1; }
echo "the file and its folder are read-only"
