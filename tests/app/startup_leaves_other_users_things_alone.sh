#!/usr/bin/env bash
# Another user of the machine (nobody) plants what they can where the calculator looks at its
# start: sealed lookalikes of hand-over folders, days old, in the shared temporary folder, some
# holding links to the user's files, some swapped again and again for twins that hold links, and a
# link under the usage notes' name in a program folder that everyone can write (an unpacked ZIP, a
# shared build folder). The user then starts the program, as root does through `bash scripts/run`
# (no runtime folder, a cache folder still to be made) and as an ordinary user does (a runtime
# folder): every start finishes normally, the user's own hand-over of two days ago goes, one of an
# hour ago stays, and every file of the user's keeps its mode and content.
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
# An ordinary user: the first user id from 20000 that no account has.
ordinary=$(awk -F: '{ taken[$3] } END { for (id = 20000; id in taken; id++); print id }' \
  /etc/passwd)

mkdir -m 1777 "$work/tmp"
mkdir -m 777 "$work/program"
cp "$program" "$work/program/"
program="$work/program/${program##*/}"
notes="$work/program/使用说明.txt"
exchange_copy="$work/exchange_names"
cp "$exchange" "$exchange_copy"
chmod 755 "$exchange_copy"

# What nobody plants in the shared temporary folder, under names ending in the three characters
# given and a number: sealed lookalikes of hand-overs two days old, each with a twin holding a link
# to the user's file or a twin that is a link to the user's folder. The more pairs, the likelier a
# start meets one swapped between a check and an act; the names of the pairs are printed.
plant() {
  "${attacker[@]}" bash -s "$work/tmp" "$1" "$2" <<'PLANT'
set -e
cd "$1"
lookalikes=() twins=()
for pair in 10 11 12 13 14; do
  lookalikes+=("loan-schedule-A$2$pair" "loan-schedule-B$2$pair")
  twins+=("twin-A$2$pair")
done
mkdir "${lookalikes[@]}" "${twins[@]}"
for folder in "${lookalikes[@]}"; do echo PK >"$folder/RepaymentSchedule.xlsx"; done
for twin in "${twins[@]}"; do
  ln -s "$3/keep/setuid" "$twin/RepaymentSchedule.xlsx"
  ln -s "$3/keep" "${twin/A/B}"
done
chmod 444 "${lookalikes[@]/%//RepaymentSchedule.xlsx}"
chmod 555 "${lookalikes[@]}" "${twins[@]}"
touch -d "2 days ago" "${lookalikes[@]}" "${twins[@]}"
for twin in "${twins[@]}"; do
  echo "$1/loan-schedule-${twin#twin-} $1/$twin $1/loan-schedule-B${twin#twin-A} $1/${twin/A/B}"
done
PLANT
}

# The user's files, and what they were before anything started.
state() {
  stat -c '%n %a %u %s' "$home/keep" "$home/keep"/*
  cat "$home/keep"/*
}

# One start of the program as the user: it must write its usage notes, which it does once the sweep
# is over, and still be running then.
start() {
  setpriv --reuid="$user" --regid="$user" --clear-groups env -i PATH=/usr/bin:/bin HOME="$home" \
    TMPDIR="$work/tmp" "${runtime[@]}" QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES=loan.calculator.info=true "$program" >>"$work/program-$user.log" 2>&1 &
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
  if [ -e "$old" ] || [ ! -e "$young/RepaymentSchedule.xlsx" ]; then
    echo "as $user, $1: the user's own hand-overs were not swept as they should be"
    exit 1
  fi
  rm -f "$notes"
}

victim=0
for user in 0 "$ordinary"; do
  victim=$((victim + 1))
  home="$work/home-$user"
  mkdir -p "$home/keep"
  echo "the user's own program" >"$home/keep/setuid"
  echo "the user's own, read-only" >"$home/keep/read-only"
  chown -R "$user:$user" "$home"
  chmod 4755 "$home/keep/setuid"
  chmod 444 "$home/keep/read-only"
  if [ "$user" -eq 0 ]; then
    runtime=()
    place="$home/.cache/loan-calculator-hand-overs"
  else
    mkdir -m 700 "$work/runtime-$user"
    chown "$user:$user" "$work/runtime-$user"
    runtime=(XDG_RUNTIME_DIR="$work/runtime-$user")
    place="$work/runtime-$user/loan-calculator-hand-overs"
  fi
  # The user's own hand-overs, sealed, of two days and of an hour ago.
  setpriv --reuid="$user" --regid="$user" --clear-groups bash -s "$place" <<'HAND_OVERS'
set -e
mkdir -p -m 700 "$1"
for folder in loan-schedule-Ayoung:"1 hour ago" loan-schedule-Zold01:"2 days ago"; do
  mkdir "$1/${folder%%:*}"
  echo PK >"$1/${folder%%:*}/RepaymentSchedule.xlsx"
  chmod 400 "$1/${folder%%:*}/RepaymentSchedule.xlsx"
  chmod 500 "$1/${folder%%:*}"
  touch -d "${folder#*:}" "$1/${folder%%:*}"
done
HAND_OVERS
  young="$place/loan-schedule-Ayoung"
  old="$place/loan-schedule-Zold01"
  before=$(state)

  # A lookalike that is another's, and lookalikes holding links to the user's files: a symbolic
  # link, and a hard link, which root makes for nobody as a machine without
  # fs.protected_hardlinks lets anyone make.
  plant "${victim}00" "$home" >/dev/null
  hard="$work/tmp/loan-schedule-H${victim}0000"
  "${attacker[@]}" mkdir "$hard"
  ln "$home/keep/read-only" "$hard/RepaymentSchedule.xlsx"
  chmod 555 "$hard"
  touch -d "2 days ago" "$hard"
  "${attacker[@]}" ln -s "$home/keep/read-only" "$work/tmp/loan-schedule-S${victim}0000"
  start "another's lookalikes in the temporary folder"

  # Lookalikes swapped for their twins again and again while the user starts the program.
  for round in 1 2 3; do
    pairs=$(plant "${victim}0$round" "$home")
    # shellcheck disable=SC2086 # the pairs' names, which have no blanks
    "${attacker[@]}" "$exchange_copy" $pairs &
    exchanging=$!
    running+=("$exchanging")
    start "a lookalike swapped for a twin holding a link"
    kill "$exchanging"
  done

  # A link under the usage notes' name leads to a file of the user's.
  "${attacker[@]}" ln -s "$home/keep/setuid" "$notes"
  start "a link under the usage notes' name"
  echo "as $user: start-up leaves what nobody planted alone and sweeps the user's own hand-overs"
done
