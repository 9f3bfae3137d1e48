#!/usr/bin/env bash
# Has LibreOffice print a workbook to PDF headless, every sheet, and checks that the last page,
# where a sheet of charts comes out, shows each of the given texts. The PDF is kept where
# KEEP_PDF names, for a person to look at.
# Usage: draw_with_libreoffice.sh FILE.xlsx TEXT...
set -euo pipefail
workbook=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work" \
  "$workbook" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
pdf="$work/$(basename "${workbook%.xlsx}").pdf"
[ -n "${KEEP_PDF:-}" ] && cp "$pdf" "$KEEP_PDF"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
pdftotext -f "$pages" -l "$pages" "$pdf" "$work/last-page.txt"

for text in "$@"; do
  if ! grep -qxF -- "$text" "$work/last-page.txt"; then
    echo "LibreOffice does not draw $text on the last of $pages pages; it shows:"
    cat "$work/last-page.txt"
    exit 1
  fi
done
echo "LibreOffice draws all $# texts on the last of $pages pages"
