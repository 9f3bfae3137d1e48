#!/usr/bin/env bash
# Has LibreOffice open the sample workbook headless and checks the cells as it shows them.
set -euo pipefail
sample=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

soffice -env:UserInstallation="file://$work/profile" --headless --convert-to \
  'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true' --outdir "$work" "$sample" \
  >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
shown="$work/$(basename "${sample%.xlsx}").csv"

expect() {
  if ! grep -qF -- "$1" "$shown"; then
    echo "LibreOffice does not show $1; it shows:"
    cat "$shown"
    exit 1
  fi
}
expect '"￥8,533.73 "'
expect ',(￥5.00),'
expect '"￥100,000.00 "'
expect '"￥1,032.05 "'
expect '10 万 1 年还款表'
expect '2026'
echo "LibreOffice shows the currency cells as expected"
