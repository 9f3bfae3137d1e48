#!/usr/bin/env bash
# The Windows installer given a folder outside Program Files, under Wine, which keeps no
# permissions: icacls, here a stand-in, records what the installer asked of it and what the folder
# held then. Before anything is copied, the folder and all it holds are given the owner and the
# permissions of Program Files. An installation there is uninstalled before the next, while the
# uninstaller of an earlier installation in a folder that others could change (the release
# before, which set no permissions), which another user may have replaced by a program of theirs,
# is not run: the installer installs over it. Where icacls fails, or the folder holds other things,
# the installer stops with exit code 3 and installs nothing; in Program Files it asks icacls
# nothing.
# Usage: windows_installer_protects_its_folder.sh WINE INSTALLER OLDER_INSTALLER RECORDING_PROGRAM
set -uo pipefail
wine=$1
installer=$2
older_installer=$3
recording_program=$4
export WINEDEBUG=-all

drive_c="$WINEPREFIX/drive_c"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\LoanCalculator'
maker_key='HKLM\Software\KestmoorVarnelo'
icacls="$drive_c/windows/system32/icacls.exe"
work=$(mktemp -d)
cp "$icacls" "$work/icacls.exe"
finish() {
  cp "$work/icacls.exe" "$icacls"
  rm -rf "$work"
}
trap finish EXIT
cp "$recording_program" "$icacls"
# Wine runs its own icacls, which does nothing, unless told to run the file in its place.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}icacls.exe=n"
record="$work/record.txt"
export LOAN_TEST_RECORD="Z:${record//\//\\}"
# What the installer asks for: the folder and all it holds first inherit alone, then are owned by
# Administrators; then the folder, and all in it, inherit nothing and give SYSTEM and
# Administrators full control and Users reading and running.
expected_requests() {
  printf '"C:\\windows\\system32\\icacls.exe" "%s" %s\n' \
    "$1" "/reset /T /Q" \
    "$1" "/setowner *S-1-5-32-544 /T /Q" \
    "$1" "/inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX /T /Q"
}

state=
failures=0
fail() {
  echo "FAILED $state: $*"
  failures=$((failures + 1))
}

nothing_installed() {
  "$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1
  "$wine" reg delete "$maker_key" /f >/dev/null 2>&1
  rm -rf "$drive_c/Program Files/按揭贷款计算" "$drive_c"/Loan* \
    "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/按揭贷款计算"
  rm -f "$record"
}

# Runs an installer silently into the folder given, if any, and gives its exit code.
run_installer() {
  local code=0
  timeout 60 "$wine" "$1" /S ${2:+"/D=$2"} || code=$?
  "$WINESERVER" -w
  return "$code"
}

entries() {
  "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -cE '^ +Publisher +REG_SZ +KestmoorVarnelo$'
}

installed_in() {
  local code=$1 folder=$2 unix
  unix="$drive_c/${folder#C:\\}"
  [ "$code" -eq 0 ] || fail "exit code $code"
  [ -f "${unix//\\//}/loan-calculator.exe" ] || fail "nothing installed in $folder"
  [ "$(entries)" -eq 1 ] || fail "$(entries) entries in Apps & features"
}

stopped() {
  local code=$1
  [ "$code" -eq 3 ] || fail "exit code $code, not 3"
  [ "$(entries)" -eq 0 ] || fail "an entry in Apps & features"
}

state="a new folder outside Program Files"
nothing_installed
run_installer "$installer" 'C:\LoanOwn'
installed_in $? 'C:\LoanOwn'
grep -q . "$record" || fail "icacls was not asked"
diff <(grep -v '^  holds:' "$record") <(expected_requests 'C:\LoanOwn') ||
  fail "icacls was not asked as above"
[ "$(grep -c '^  holds:$' "$record")" -eq 3 ] ||
  fail "the folder was not empty when its permissions were set: $(cat "$record")"

state="over the installation in that folder"
echo notes >"$drive_c/LoanOwn/使用说明.txt"
rm -f "$record"
run_installer "$installer"
installed_in $? 'C:\LoanOwn'
[ -e "$drive_c/LoanOwn/使用说明.txt" ] && fail "its uninstaller did not run"
diff <(grep -v '^  holds:' "$record") <(expected_requests 'C:\LoanOwn') ||
  fail "icacls was not asked as above"

state="over the release before in a folder that others could change"
nothing_installed
run_installer "$older_installer" 'C:\LoanOlder' || fail "the release before did not install"
cp "$recording_program" "$drive_c/LoanOlder/Uninstall.exe"
run_installer "$installer" 'C:\LoanOlder'
installed_in $? 'C:\LoanOlder'
grep -qiE '^"[^"]*\\Uninstall\.exe"' "$record" && fail "the uninstaller in its place ran: $(cat "$record")"
cmp -s "$recording_program" "$drive_c/LoanOlder/Uninstall.exe" &&
  fail "the uninstaller in its place was left"
diff <(grep -v '^  holds:' "$record") <(expected_requests 'C:\LoanOlder') ||
  fail "icacls was not asked as above"
grep -q '^  holds:.*loan-calculator.exe' "$record" ||
  fail "the earlier installation's files were not there for icacls: $(cat "$record")"

state="where icacls fails"
nothing_installed
LOAN_TEST_EXIT_CODE=5 run_installer "$installer" 'C:\LoanRefused'
stopped $?
[ -e "$drive_c/LoanRefused" ] && fail "the folder stays: $(ls -R "$drive_c/LoanRefused")"

state="into a folder of other things"
nothing_installed
mkdir "$drive_c/LoanOther"
echo "someone's" >"$drive_c/LoanOther/theirs.txt"
run_installer "$installer" 'C:\LoanOther'
stopped $?
[ -e "$record" ] && fail "icacls was asked: $(cat "$record")"
[ "$(ls "$drive_c/LoanOther")" = theirs.txt ] || fail "the folder changed: $(ls "$drive_c/LoanOther")"

state="in Program Files"
nothing_installed
run_installer "$installer"
installed_in $? 'C:\Program Files\按揭贷款计算'
[ -e "$record" ] && fail "icacls was asked: $(cat "$record")"

nothing_installed
[ "$failures" -eq 0 ] && echo "The installer protects a folder outside Program Files before it copies anything"
exit $((failures > 0))
