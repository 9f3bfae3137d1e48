#!/usr/bin/env bash
# The Windows installer run silently, as an update runs it, over each state a machine may be in:
# nothing installed, the same version, an older version, an installation whose uninstaller is gone,
# and the program running. Each run must end within its bound with the exit code that says what
# happened, leave one entry in "Apps & features" and a program that starts; where it stops, it
# leaves the installation as it was, and so does the uninstaller while the program runs.
# Usage: windows_installer_over_earlier_states.sh WINE INSTALLER OLDER_INSTALLER PROGRAM_TEST
set -uo pipefail
wine=$1
installer=$2
older_installer=$3
program_test=$4
# Only what the installer put in place: no Qt and no runtime from the build.
unset WINEPATH
export WINEDEBUG=-all

folder='C:\Program Files\按揭贷款计算'
unix_folder="$WINEPREFIX/drive_c/Program Files/按揭贷款计算"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/按揭贷款计算"
apps_and_features='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key="$apps_and_features\\LoanCalculator"
maker_key='HKLM\Software\KestmoorVarnelo'
# Seconds an installer may take; a hanging one ends there, with the code 124 of timeout.
bound=60
work=$(mktemp -d)
running=
finish() {
  [ -n "$running" ] && kill "$running" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

state=
failures=0
fail() {
  echo "FAILED over $state: $*"
  failures=$((failures + 1))
}

# Runs an installer silently into its default folder (or that of the installation before it) and
# gives its exit code.
run_installer() {
  timeout "$bound" "$wine" "$1" /S
}

registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

# The entries of ours in "Apps & features", by their maker.
entries() {
  "$wine" reg query "$apps_and_features" /s 2>/dev/null | tr -d '\r' |
    grep -cE '^ +Publisher +REG_SZ +KestmoorVarnelo$'
}

# The files of the folder with what changes when one is written or replaced: its inode and the
# time of its last change.
snapshot() {
  find "$unix_folder" -type f -printf '%P %i %s %C@\n' | sort
}

# Whether an uninstaller, or the copy of itself in the temporary folder that it hands over to, runs
# in this Wine prefix; Wine lists it from the moment it is started, and other prefixes' not at all.
uninstaller_runs() {
  "$wine" wmic process get name 2>/dev/null | tr -d '\0\r' | grep -qE '^(Un_[A-Z]|Au_)\.exe'
}

program_starts() {
  LOAN_TEST_PROGRAM="$folder\\loan-calculator.exe" "$wine" "$program_test" \
    --gtest_filter='*NoticeComesBeforeTheWindow*' >"$work/program.log" 2>&1 || {
    cat "$work/program.log"
    return 1
  }
}

nothing_installed() {
  "$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1
  "$wine" reg delete "$maker_key" /f >/dev/null 2>&1
  rm -rf "$unix_folder" "$start_menu"
}

# Each earlier state, made as a machine comes to it.
prepare() {
  nothing_installed
  case $1 in
    nothing) ;;
    same-version) run_installer "$installer" ;;
    older-version) run_installer "$older_installer" ;;
    uninstaller-gone) run_installer "$installer" && rm "$unix_folder/Uninstall.exe" ;;
    program-running)
      run_installer "$installer" || return 1
      "$wine" "$folder\\loan-calculator.exe" &
      running=$!
      # Started once its notice shows (nothing here opens spreadsheets).
      timeout 60 xdotool search --sync --onlyvisible --name 'Varnelo提示' >/dev/null
      ;;
  esac
}

# state: the exit code the installer ends with
declare -A expected_code=(
  [nothing]=0
  [same-version]=0
  [older-version]=0
  [uninstaller-gone]=0
  [program-running]=2
)

for state in nothing same-version older-version uninstaller-gone program-running; do
  echo "Over $state"
  prepare "$state" || fail "the state could not be made"
  before=$(snapshot 2>/dev/null)
  started=$SECONDS
  run_installer "$installer"
  code=$?
  echo "  ended with exit code $code after $((SECONDS - started)) s"
  [ "$code" -eq "${expected_code[$state]}" ] ||
    fail "exit code $code, not ${expected_code[$state]}"
  [ "$(entries)" -eq 1 ] || fail "$(entries) entries in Apps & features"
  if [ "$state" = program-running ]; then
    kill -0 "$running" 2>/dev/null || fail "the running program ended"
    [ "$(snapshot)" = "$before" ] || fail "files were replaced: $(diff <(echo "$before") <(snapshot))"
    # Nor does the uninstaller take away a running program's files, started as "Apps & features"
    # starts it: it hands over at once to a copy of itself in the temporary folder, which does the
    # uninstall, and is waited for.
    timeout "$bound" "$wine" "$folder\\Uninstall.exe" /S
    uninstalling=$SECONDS
    while uninstaller_runs && [ $((SECONDS - uninstalling)) -lt "$bound" ]; do
      sleep 1
    done
    [ "$(snapshot)" = "$before" ] || fail "the uninstaller removed: $(diff <(echo "$before") <(snapshot))"
    [ "$(entries)" -eq 1 ] || fail "the uninstaller left $(entries) entries in Apps & features"
    kill "$running"
    wait "$running" 2>/dev/null
    running=
  else
    [ "$(registry_value "$uninstall_key" DisplayVersion)" = 1.0 ] ||
      fail "Apps & features has version $(registry_value "$uninstall_key" DisplayVersion)"
    [ -f "$unix_folder/Uninstall.exe" ] || fail "no uninstaller"
  fi
  # The older version held a translation catalogue that this one has not: its uninstaller ran.
  [ -e "$unix_folder/translations/qt_zh_CN.qm" ] && fail "a file of the older version was left"
  program_starts || fail "the program does not start"
done

nothing_installed
"$WINESERVER" -w
[ "$failures" -eq 0 ] && echo "The installer ended as it should over every earlier state"
exit $((failures > 0))
