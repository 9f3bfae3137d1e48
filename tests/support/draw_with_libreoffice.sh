#!/usr/bin/env bash
# Has LibreOffice print a workbook to PDF headless, every sheet, and checks that the page where a
# chart comes out, the one that shows the first text given (the chart's title) as a line of its
# own, shows each of the given texts. The PDF is kept where KEEP_PDF names, for a person to look
# at.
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
chart=
for page in $(seq "$pages"); do
  pdftotext -f "$page" -l "$page" "$pdf" "$work/page.txt"
  if grep -qxF -- "$1" "$work/page.txt"; then
    chart=$page
    break
  fi
done
if [ -z "$chart" ]; then
  echo "LibreOffice draws $1 on none of $pages pages"
  exit 1
fi

for text in "$@"; do
  if ! grep -qxF -- "$text" "$work/page.txt"; then
    echo "LibreOffice does not draw $text on page $chart of $pages with the chart; it shows:"
    cat "$work/page.txt"
    exit 1
  fi
done
echo "LibreOffice draws all $# texts on page $chart of $pages"
