#!/usr/bin/env bash
# Has LibreOffice print a workbook to PDF headless, every sheet, and checks that the page showing
# the first of the given texts, a chart's title, shows each of the others too: the page where the
# sheet of the chart comes out. The PDF is kept where KEEP_PDF names, for a person to look at.
# Usage: draw_with_libreoffice.sh FILE.xlsx TITLE TEXT...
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
page=
for ((p = 1; p <= pages; p++)); do
  pdftotext -f "$p" -l "$p" "$pdf" "$work/page.txt"
  if grep -qxF -- "$1" "$work/page.txt"; then
    page=$p
    break
  fi
done
if [ -z "$page" ]; then
  echo "LibreOffice draws $1 on none of $pages pages; they show:"
  pdftotext "$pdf" -
  exit 1
fi

for text in "$@"; do
  if ! grep -qxF -- "$text" "$work/page.txt"; then
    echo "LibreOffice does not draw $text on page $page of $pages, beside $1; it shows:"
    cat "$work/page.txt"
    exit 1
  fi
done
echo "LibreOffice draws all $# texts on page $page of $pages"
