#!/usr/bin/env bash
# Starts the program of a Debian package, unpacked, on a virtual X display as a user who cannot
# write into the program's folder (as with /usr/bin once installed), and waits until its window
# is shown; then stops it. It starts twice: as the machine is, and with no spreadsheet
# application to be found, where the start-up first shows its notice, answered as a user would.
# Run as root, it starts a third time, as root from /usr/bin, over which the package's programs
# are laid in a mount namespace of their own, and the program must write nothing there.
# Usage: check_window_shows.sh PACKAGE.deb
set -euo pipefail
package=$1
# shellcheck source=scripts/virtual_display.sh
source "$(dirname "$0")/../scripts/virtual_display.sh"
# shellcheck source=scripts/ordinary_user.sh
source "$(dirname "$0")/../scripts/ordinary_user.sh"
over_usr_bin="$(dirname "$0")/../scripts/over_usr_bin.sh"
work=$(mktemp -d)
program=
noticed=

# Runs without errexit, so that a program that has already ended does not leave Xvfb behind.
cleanup() {
  set +e
  [ -n "$program" ] && kill "$program" 2>/dev/null
  stop_virtual_display
  wait
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT

dpkg-deb -x "$package" "$work/root"
folder="$work/root/usr/bin"
program_file="$folder/loan-calculator"
chmod a+rx "$work"
chmod a-w "$folder"
mkdir "$work/home"
run_as_user_from_root "$work/home"
start_virtual_display "$work"
display=$DISPLAY

# Starts the program with the given environment and waits for its window, answering the notice
# on the way; noticed tells whether there was one.
shows_window() {
  local how=$1 log="$work/$2.log" window name
  shift 2
  noticed=
  "${as_user[@]}" env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" \
    HOME="$work/home" QT_LOGGING_RULES="loan.calculator.info=true" "$@" \
    "$program_file" >"$log" 2>&1 &
  program=$!
  for ((i = 0; i < 120; ++i)); do
    if ! kill -0 "$program" 2>/dev/null; then
      cat "$log"
      echo "The program ended before it showed its window ($how)"
      return 1
    fi
    for window in $(DISPLAY=$display xdotool search --onlyvisible --class '^loan-calculator$' \
      2>/dev/null || true); do
      name=$(DISPLAY=$display xdotool getwindowname "$window")
      case $name in
        *按揭贷款计算*)
          kill "$program"
          wait "$program" || true
          program=
          echo "It shows its window \"$name\" ($how${noticed:+, after its notice})"
          grep -F "使用说明.txt" "$log" || { cat "$log"; echo "No reason for the notes"; return 1; }
          return 0
          ;;
        Varnelo提示)
          noticed=1
          DISPLAY=$display xdotool windowfocus --sync "$window" key Return
          ;;
      esac
    done
    sleep 0.5
  done
  cat "$log"
  echo "No window after 60 seconds ($how)"
  return 1
}

shows_window "as the machine is" usual
shows_window "no spreadsheet application" bare PATH=/nonexistent
[ -n "$noticed" ] || { echo "No notice without a spreadsheet application"; exit 1; }
if [ -e "$folder/使用说明.txt" ]; then
  echo "The program wrote into a folder it was not given"
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  mkdir -m 700 "$work/root-home"
  as_user=(bash "$over_usr_bin" "$folder" "$work/usr-bin")
  program_file=/usr/bin/loan-calculator
  shows_window "as root, installed in /usr/bin" root HOME="$work/root-home"
  left=$(find "$work/usr-bin/written" -mindepth 1)
  [ -z "$left" ] || { echo "As root, the program wrote into /usr/bin: $left"; exit 1; }
  echo "As root, it wrote nothing into /usr/bin"
fi
