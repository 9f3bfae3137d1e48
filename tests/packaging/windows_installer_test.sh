#!/usr/bin/env bash
# The Windows installer under Wine, used as a person uses it: its licence page; a silent install
# into a folder whose name has blanks, with the notice of every part that is not ours; Qt's own
# texts in Chinese from the translations installed; the program started from there with nothing
# but what the installer put beside it, its Start menu entry and its uninstaller in "Apps &
# features"; then a silent uninstall that leaves no file and no registry key of ours behind.
# Usage: windows_installer_test.sh WINE INSTALLER PROGRAM_TEST LICENCE_PAGE_TEST
#          QT_TRANSLATIONS_TEST QT_TEST_DLL
set -uo pipefail
wine=$1
installer=$2
program_test=$3
licence_page_test=$4
qt_translations_test=$5
qt_test_dll=$6
here=$(cd "$(dirname "$0")" && pwd)
# Only what the installer put in place: no Qt and no runtime from the build.
unset WINEPATH
export WINEDEBUG=-all

folder='C:\Program Files\Loan Calculator Test'
unix_folder="$WINEPREFIX/drive_c/Program Files/Loan Calculator Test"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/按揭贷款计算"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\LoanCalculator'
maker_key='HKLM\Software\KestmoorVarnelo'
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

# A clean machine: nothing left of an earlier run, which the installer would uninstall first.
"$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1
"$wine" reg delete "$maker_key" /f >/dev/null 2>&1
rm -rf "$unix_folder" "$start_menu"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
windows_installer="Z:${installer//\//\\}"

# Its licence page, before anything is installed.
LOAN_TEST_INSTALLER="$windows_installer" "$wine" "$licence_page_test" || fail "the licence page"
"$WINESERVER" -w

# The folder follows /D= unquoted, blanks and all, as the last of the command line, which only a
# command line of its own can give: Wine quotes each argument that has blanks.
install="$work/install.bat"
printf '"%s" /S /D=%s\r\n' "$windows_installer" "$folder" >"$install"
"$wine" cmd /c "Z:${install//\//\\}"
"$WINESERVER" -w

for file in loan-calculator.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
  libgcc_s_seh-1.dll libwinpthread-1.dll plugins/platforms/qwindows.dll \
  plugins/styles/qwindowsvistastyle.dll translations/qtbase_zh_CN.qm Uninstall.exe; do
  [ -f "$unix_folder/$file" ] || fail "$file is not installed"
done
# Every DLL that an installed program or library asks for is installed beside it or is Windows'
# own: Wine has DLLs of its own that Windows lacks (zlib1.dll among them), so a start under Wine
# does not show it.
windows_own='^(advapi32|authz|comctl32|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-.*)\.dll$'
while IFS= read -r -d '' binary; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | awk '/DLL Name:/ { print $3 }'); do
    grep -qiE "$windows_own" <<<"$dll" && continue
    [ -n "$(find "$unix_folder" -maxdepth 1 -iname "$dll")" ] ||
      fail "$(basename "$binary") needs $dll, which is neither installed nor Windows' own"
  done
done < <(find "$unix_folder" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
# The program takes no temporary files from the C library's tmpfile, which Windows makes in the root
# folder of the current drive, where ordinary users may not create files; Wine's makes them in
# the user's temporary folder, so that only the program's imports show it.
x86_64-w64-mingw32-objdump -p "$unix_folder/loan-calculator.exe" |
  awk '/DLL Name:/ { dll = tolower($3) } dll == "msvcrt.dll" && $NF == "tmpfile" { found = 1 }
       END { exit !found }' &&
  fail "loan-calculator.exe takes its temporary files from msvcrt's tmpfile"
bash "$here/windows_notices_check.sh" "$unix_folder" || fail "the notices"

# Qt's own texts in Chinese from a copy of the folder as installed, with Qt's test library beside
# it: the translations it holds, and those alone.
copy="$work/installed"
cp -r "$unix_folder" "$copy"
cp "$qt_translations_test" "$qt_test_dll" "$copy/"
bash "$here/../support/qt_test_under_wine.sh" "$wine" "$copy/$(basename "$qt_translations_test")" \
  qtTextsFollowTheLocale:Chinese || fail "Qt's own texts from the installed translations"
"$WINESERVER" -w

[ -f "$start_menu/按揭贷款计算.lnk" ] || fail "no Start menu entry 按揭贷款计算: $(ls -R "$(dirname "$start_menu")" 2>&1)"
[ "$(registry_value "$uninstall_key" DisplayVersion)" = 1.0 ] || fail "no version in Apps & features"
[ "$(registry_value "$uninstall_key" Publisher)" = KestmoorVarnelo ] || fail "no maker in Apps & features"
registry_value "$uninstall_key" UninstallString | grep -q 'Uninstall.exe' || fail "no uninstaller in Apps & features"
registry_value "$uninstall_key" DisplayIcon | grep -q 'loan-calculator.exe' || fail "no icon in Apps & features"

# The installed program starts, shows its notice (nothing here opens spreadsheets) and its window,
# and carries its icon and name; its Start menu entry leads to it.
LOAN_TEST_PROGRAM="$folder\\loan-calculator.exe" \
  LOAN_TEST_SHORTCUT="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\按揭贷款计算\\按揭贷款计算.lnk" \
  "$wine" "$program_test" \
  --gtest_filter='*NoticeComesBeforeTheWindow*:*FileCarriesTheIcon*:*StartMenuEntry*' ||
  fail "the installed program"
"$WINESERVER" -w

"$wine" "$unix_folder/Uninstall.exe" /S
"$WINESERVER" -w
left=$(find "$unix_folder" "$start_menu" 2>/dev/null)
[ -z "$left" ] || fail "the uninstall left behind: $left"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall left $uninstall_key"
"$wine" reg query "$maker_key" >/dev/null 2>&1 && fail "the uninstall left $maker_key"

[ "$failures" -eq 0 ] && echo "Installed, started and uninstalled"
exit $((failures > 0))
