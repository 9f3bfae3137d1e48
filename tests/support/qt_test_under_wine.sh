#!/usr/bin/env bash
# Runs a QtTest program under Wine and shows its results: built for Windows, it writes nothing a
# pipe receives, so it writes them to a file, which follows.
# Usage: qt_test_under_wine.sh WINE PROGRAM [ARGUMENT...]
set -uo pipefail
wine=$1
program=$2
shift 2
results=$(mktemp --suffix=.txt)
trap 'rm -f "$results"' EXIT
"$wine" "$program" -o "$results,txt" "$@"
status=$?
cat "$results"
exit "$status"
