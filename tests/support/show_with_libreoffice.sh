#!/usr/bin/env bash
# Has LibreOffice open a workbook headless and checks that it shows each of the given texts,
# cells as a person sees them, in its CSV export.
# Usage: show_with_libreoffice.sh FILE.xlsx TEXT...
set -euo pipefail
workbook=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

soffice -env:UserInstallation="file://$work/profile" --headless --convert-to \
  'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true' --outdir "$work" "$workbook" \
  >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
name=$(basename "$workbook")
shown="$work/${name%.*}.csv"

for text in "$@"; do
  if ! grep -qF -- "$text" "$shown"; then
    echo "LibreOffice does not show $text; it shows:"
    cat "$shown"
    exit 1
  fi
done
echo "LibreOffice shows all $# texts"
