#!/usr/bin/env bash
# The program's start-up removes the sealed hand-over folders of a day ago from the user's own
# place for them, and keeps a younger one, whose application may still be reading it.
# Usage: startup_sweeps_old_hand_overs.sh LOAN_CALCULATOR
set -euo pipefail
program=$1
work=$(mktemp -d)
calculator=
cleanup() {
  set +e
  [ -n "$calculator" ] && kill "$calculator" 2>/dev/null && wait "$calculator"
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/home" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
place="$work/runtime/loan-calculator-hand-overs"
mkdir -m 700 "$place"

# A folder of a hand-over as the program leaves it, sealed, last changed at the time given.
hand_over() {
  local folder="$place/$1"
  mkdir "$folder"
  echo PK >"$folder/RepaymentSchedule.xlsx"
  chmod 400 "$folder/RepaymentSchedule.xlsx"
  chmod 500 "$folder"
  touch -d "$2" "$folder"
}
# The folders are weighed in the order of their names: the young one before the old one goes.
young="$place/loan-schedule-Ayoung"
old="$place/loan-schedule-Zold01"
hand_over "${young##*/}" "1 hour ago"
hand_over "${old##*/}" "2 days ago"

HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$program" >"$work/program.log" 2>&1 &
calculator=$!
for _ in $(seq 600); do
  [ -e "$old" ] || break
  kill -0 "$calculator" 2>/dev/null || break
  sleep 0.1
done
if [ -e "$old" ]; then
  echo "the start-up keeps a hand-over of two days ago; the program's output:"
  cat "$work/program.log"
  exit 1
fi
[ -e "$young/RepaymentSchedule.xlsx" ] || {
  echo "the start-up removes a hand-over of an hour ago"
  exit 1
}
echo "the start-up removes a hand-over of two days ago and keeps one of an hour ago"
