#!/usr/bin/env bash
# Has LibreOffice open a workbook headless and checks that it shows each of the given texts,
# cells as a person sees them, in its CSV export of the first sheet, or of the sheet numbered N
# from 1.
# Usage: show_with_libreoffice.sh [--sheet N] FILE.xlsx TEXT...
set -euo pipefail
options='44,34,76,1,,0,false,true,true'
if [ "$1" = --sheet ]; then
  options+=",false,false,$2"
  shift 2
fi
workbook=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

soffice -env:UserInstallation="file://$work/profile" --headless --convert-to \
  "csv:Text - txt - csv (StarCalc):$options" --outdir "$work" "$workbook" \
  >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
# One sheet's export is named after the workbook, and after the sheet where one is asked for.
shown=("$work"/*.csv)

for text in "$@"; do
  if ! grep -qF -- "$text" "${shown[0]}"; then
    echo "LibreOffice does not show $text; it shows:"
    cat "${shown[0]}"
    exit 1
  fi
done
echo "LibreOffice shows all $# texts"
