#!/usr/bin/env bash
# Another user of the machine (nobody) plants what they can where the calculator looks at its
# start: XDG_RUNTIME_DIR and XDG_CACHE_HOME name links of nobody's in a shared folder, leading to a
# folder of the user's shaped as a place of hand-overs; in the shared temporary folder nobody took
# the place's name, loan-calculator-hand-overs-UID, with a folder of sealed lookalikes of hand-overs
# two days old holding links to the user's files, and exchanges names of places under unpredictable
# names, loan-calculator-hand-overs-UID-XXXXXX, again and again between folders of nobody's and
# links to that folder of the user's. The user starts the program from a folder of their own, as
# root does through `bash scripts/run` and as an ordinary user does, with their own place under an
# unpredictable name in the temporary folder: every start finishes normally, the user's own
# hand-over of two days ago goes, one of an hour ago stays, and every file of the user's keeps its
# mode and content. In a program folder that everyone can write (an unpacked ZIP, a shared build
# folder), where nobody put a link under the usage notes' name, the program does not start at all.
# Only root can act as two other users; anyone else skips it.
# Usage: startup_leaves_other_users_things_alone.sh LOAN_CALCULATOR EXCHANGE_NAMES
set -euo pipefail
program=$1
exchange=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: only root can start the program as one user and plant as another"
  exit 77
fi
work=$(mktemp -d)
running=()
cleanup() {
  set +e
  for pid in "${running[@]}"; do kill "$pid" && wait "$pid"; done 2>/dev/null
  chmod -R u+rwX "$work"
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
attacker=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
# shellcheck source=scripts/ordinary_user.sh
source "$(dirname "$0")/../../scripts/ordinary_user.sh"
ordinary=$(unused_user_id)

mkdir -m 1777 "$work/tmp" "$work/shared"
mkdir -m 777 "$work/shared-program"
cp "$program" "$work/shared-program/"
exchange_copy="$work/exchange_names"
cp "$exchange" "$exchange_copy"
chmod 755 "$exchange_copy"

# Sealed hand-overs in a place, made as the user given, each NAME:AGE.
hand_overs() {
  setpriv --reuid="$1" --regid="$1" --clear-groups bash -s "$2" "${@:3}" <<'HAND_OVERS'
set -e
place=$1
shift
mkdir -p -m 700 "$place"
for folder in "$@"; do
  mkdir "$place/${folder%%:*}"
  echo PK >"$place/${folder%%:*}/RepaymentSchedule.xlsx"
  chmod 400 "$place/${folder%%:*}/RepaymentSchedule.xlsx"
  chmod 500 "$place/${folder%%:*}"
  touch -d "${folder#*:}" "$place/${folder%%:*}"
done
HAND_OVERS
}

# The user's files, and what they were before anything started.
state() {
  find "$home/keep" -printf '%p %m %U %s\n' | sort
  find "$home/keep" -type f -exec cat {} +
}

# One start of the program as the user: it must write its usage notes, which it does once the sweep
# is over, and still be running then.
start() {
  setpriv --reuid="$user" --regid="$user" --clear-groups env -i PATH=/usr/bin:/bin HOME="$home" \
    TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/shared/runtime-$user" \
    XDG_CACHE_HOME="$work/shared/cache-$user" QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES=loan.calculator.info=true "$folder/${program##*/}" >>"$work/program-$user.log" \
    2>&1 &
  local calculator=$!
  running+=("$calculator")
  for _ in $(seq 300); do
    [ -f "$notes" ] && [ ! -L "$notes" ] && break
    [ "$(state)" = "$before" ] || break
    kill -0 "$calculator" 2>/dev/null || break
    sleep 0.1
  done
  local finished=yes
  [ -f "$notes" ] && [ ! -L "$notes" ] && kill -0 "$calculator" 2>/dev/null || finished=no
  kill "$calculator" 2>/dev/null
  wait "$calculator" 2>/dev/null || true
  if [ "$(state)" != "$before" ]; then
    echo "as $user, $1 changed the user's files; before:"
    echo "$before"
    echo "after:"
    state
    exit 1
  fi
  if [ "$finished" = no ]; then
    echo "as $user, $1: the start-up did not finish; the program's output:"
    cat "$work/program-$user.log"
    exit 1
  fi
  if [ -e "$place/loan-schedule-Zold01" ] || [ ! -e "$place/loan-schedule-Ayoung" ]; then
    echo "as $user, $1: the user's own hand-overs were not swept as they should be"
    exit 1
  fi
  rm -f "$notes"
  # The hand-over of two days ago again, for the next start.
  hand_overs "$user" "$place" loan-schedule-Zold01:"2 days ago"
}

# A start of the program as the user that must end at once, saying why, and change nothing.
refused() {
  local code=0
  setpriv --reuid="$user" --regid="$user" --clear-groups env -i PATH=/usr/bin:/bin HOME="$home" \
    TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen timeout 30 "$folder/${program##*/}" \
    >"$work/program-$user.log" 2>&1 || code=$?
  if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || ! grep -qF "Not starting from $folder" \
    "$work/program-$user.log" || [ "$(state)" != "$before" ]; then
    echo "as $user, $1: the program did not refuse (exit code $code), or changed the user's files:"
    cat "$work/program-$user.log"
    state
    exit 1
  fi
}

for user in 0 "$ordinary"; do
  folder="$work/program-of-$user"
  mkdir -m 755 "$folder"
  cp "$program" "$folder/"
  chown -R "$user:$user" "$folder"
  notes="$folder/使用说明.txt"
  home="$work/home-$user"
  mkdir -p "$home/keep"
  echo "the user's own program" >"$home/keep/setuid"
  echo "the user's own, read-only" >"$home/keep/read-only"
  chown -R "$user:$user" "$home"
  chmod 4755 "$home/keep/setuid"
  chmod 444 "$home/keep/read-only"
  # A folder of the user's shaped as a place, holding what looks like their hand-over of two days
  # ago: followed there, the start-up would take it for one.
  decoy="$home/keep/decoy/loan-calculator-hand-overs"
  hand_overs "$user" "$decoy" loan-schedule-Decoy1:"2 days ago"
  # The user's own place, under an unpredictable name as the name of the place was taken.
  place="$work/tmp/loan-calculator-hand-overs-$user-Mine01"
  hand_overs "$user" "$place" loan-schedule-Ayoung:"1 hour ago" loan-schedule-Zold01:"2 days ago"
  before=$(state)

  # The runtime and cache folders links of nobody's to the folder of the user's shaped as a place's.
  "${attacker[@]}" ln -s "$home/keep/decoy" "$work/shared/runtime-$user"
  "${attacker[@]}" ln -s "$home/keep/decoy" "$work/shared/cache-$user"
  # The name of the place in the temporary folder taken by a folder of nobody's, holding a sealed
  # lookalike of a hand-over with a symbolic link to a file of the user's, and one with a hard link,
  # which root makes for nobody as a machine without fs.protected_hardlinks lets anyone make.
  taken="$work/tmp/loan-calculator-hand-overs-$user"
  "${attacker[@]}" mkdir -m 755 "$taken" "$taken/loan-schedule-Sym001" "$taken/loan-schedule-Hard01"
  "${attacker[@]}" ln -s "$home/keep/setuid" "$taken/loan-schedule-Sym001/RepaymentSchedule.xlsx"
  ln "$home/keep/read-only" "$taken/loan-schedule-Hard01/RepaymentSchedule.xlsx"
  chmod 555 "$taken"/loan-schedule-*
  touch -h -d "2 days ago" "$taken"/loan-schedule-*
  start "links of nobody's as the runtime and cache folders, the place's name taken"

  # Names of places under unpredictable names exchanged between folders of nobody's and links to
  # the folder of the user's shaped as a place, while the user starts the program.
  pairs=()
  for pair in 1 2 3 4 5; do
    lookalike="$work/tmp/loan-calculator-hand-overs-$user-Swap0$pair"
    twin="$work/tmp/twin-$user-$pair"
    "${attacker[@]}" mkdir -m 700 "$lookalike"
    "${attacker[@]}" ln -s "$decoy" "$twin"
    pairs+=("$lookalike" "$twin")
  done
  "${attacker[@]}" "$exchange_copy" "${pairs[@]}" &
  exchanging=$!
  running+=("$exchanging")
  for round in 1 2 3; do
    start "a place's name exchanged with a link to a folder of the user's (round $round)"
  done
  kill "$exchanging"

  # From the folder everyone can write, where a link under the usage notes' name leads to a file of
  # the user's, the program refuses to start.
  folder="$work/shared-program"
  "${attacker[@]}" ln -sf "$home/keep/setuid" "$folder/使用说明.txt"
  refused "a link under the usage notes' name in a folder everyone can write"
  echo "as $user: start-up leaves what nobody planted alone and sweeps the user's own hand-overs"
done
