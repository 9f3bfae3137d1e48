#!/usr/bin/env bash
# Checks a Debian package of the program: its files stand where desktops look for them, the
# desktop entry and the AppStream metadata pass their validators, lintian finds no error, and apt
# can meet its dependencies.
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail
package=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work"

entry=usr/share/applications/loan-calculator.desktop
metainfo=usr/share/metainfo/example.varnelo.LoanCalculator.metainfo.xml
doc=usr/share/doc/loan-calculator
for file in usr/bin/loan-calculator "$entry" "$metainfo" \
  usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/loan-calculator.png \
  "$doc/使用说明.txt" "$doc/copyright" "$doc/changelog.gz" usr/share/man/man1/loan-calculator.1.gz; do
  [ -f "$work/$file" ] || { echo "The package lacks /$file"; exit 1; }
done
echo "The program, its menu entry, icons, AppStream metadata and documents are in place"

desktop-file-validate "$work/$entry"
echo "desktop-file-validate: no complaint about the menu entry"
# The maker's web addresses are not reachable from every machine that builds the package.
appstreamcli validate --no-net "$work/$metainfo"
lintian --fail-on error --display-info "$package"
echo "lintian: no error"
apt-get install --simulate "$(realpath "$package")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "apt cannot install the package"; exit 1; }
echo "apt can install it: $(grep -E 'newly installed' "$work/apt.log")"
