#!/usr/bin/env bash
# Checks that a Windows folder as it ships, installed or as the ZIP archive holds it, has the
# licence notice of every part in it that is not ours, the full text of every licence those
# notices name by its place on a Debian system, our own licence, and where Qt's source is.
# Usage: windows_notices_check.sh FOLDER|ZIP
set -uo pipefail
folder=$1
if [[ $folder == *.zip ]]; then
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' EXIT
  (cd "$unpacked" && cmake -E tar xf "$folder") || exit 1
  folder="$unpacked/$(basename "$folder" .zip)"
fi
licenses="$folder/licenses"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The notices a file of the folder needs, by what it is built from; ours need none.
notices_of() {
  case $1 in
    loan-calculator.exe) echo libxlsxwriter zlib gcc-mingw-w64 mingw-w64 ;;
    Qt6*.dll | plugins/*.dll) echo qt6-base mingw-w64 ;;
    libstdc++-6.dll | libgcc_s_seh-1.dll) echo gcc-mingw-w64 mingw-w64 ;;
    libwinpthread-1.dll) echo mingw-w64 ;;
    translations/qtbase_*.qm) echo qt6-translations-l10n ;;
    Uninstall.exe) echo nsis ;;
    qt.conf | licenses/*) echo ours ;;
    *) echo unknown ;;
  esac
}

# What shows that a notice is that of its part: the name its makers give it, or for the GCC
# runtime the exception its licence depends on.
mark_of() {
  case $1 in
    qt6-base) echo "Upstream-Name: qtbase" ;;
    qt6-translations-l10n) echo "Upstream-Name: qttranslations" ;;
    gcc-mingw-w64) echo "GCC RUNTIME LIBRARY EXCEPTION" ;;
    *) echo "Upstream-Name: $1" ;;
  esac
}

while IFS= read -r -d '' path; do
  file=${path#"$folder"/}
  for notice in $(notices_of "$file"); do
    case $notice in
      ours) ;;
      unknown) fail "$file is not ours, and no notice is known for it" ;;
      *)
        grep -qF "$(mark_of "$notice")" "$licenses/$notice.txt" 2>/dev/null ||
          fail "$file has no notice of $notice in licenses/$notice.txt"
        ;;
    esac
  done
done < <(find "$folder" -type f -print0)

# The licences the notices name by their place, GPL, LGPL and GFDL as their latest versions.
for place in $(find "$licenses" -maxdepth 1 -name '*.txt' ! -name README.txt -print0 |
  xargs -0 grep -ohE "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]" | sort -u); do
  name=$(basename "$(readlink -f "$place")")
  [ -s "$licenses/common-licenses/$name.txt" ] ||
    fail "$place is named, but common-licenses/$name.txt is not there"
done
# Qt is under the LGPL-3.0, which adds to the GPL-3.0.
for name in LGPL-3 GPL-3; do
  grep -q "GENERAL PUBLIC LICENSE" "$licenses/common-licenses/$name.txt" 2>/dev/null ||
    fail "no text of the $name"
done

grep -q "License: Varnelo-freeware" "$licenses/loan-calculator.txt" 2>/dev/null ||
  fail "our own licence is not there"
grep -q "snapshot.debian.org/package/qt6-base/" "$licenses/qt-source.txt" 2>/dev/null ||
  fail "qt-source.txt does not say where Qt's source is"
grep -q "snapshot.debian.org/package/qt6-translations/" "$licenses/qt-source.txt" 2>/dev/null ||
  fail "qt-source.txt does not say where the source of Qt's translation is"
grep -q "qt6-base_" "$licenses/windows-sysroot.sh" 2>/dev/null ||
  fail "the recipe of the Qt DLLs is not there"
for notice in "$licenses"/*.txt; do
  name=$(basename "$notice")
  grep -qF "$name" "$licenses/README.txt" || [ "$name" = README.txt ] ||
    fail "README.txt says nothing of $name"
done

[ "$failures" -eq 0 ] && echo "Every part has its notice"
exit $((failures > 0))
