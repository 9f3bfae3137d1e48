#!/usr/bin/env bash
# The usage notes go only into a folder of the user's own that is no system folder. Root's program
# installed in /usr/bin writes nothing there: the program is laid over /usr/bin in a mount
# namespace of its own, and whatever it writes there is kept aside. Root's program in a folder of
# root's, and an ordinary user's in a folder of their own, still get their notes; an ordinary
# user's program in a folder of root's writes none there.
# Only root can lay a program over /usr/bin and act as another user; anyone else skips it.
# Usage: usage_notes_only_in_the_users_own_folder.sh LOAN_CALCULATOR
set -euo pipefail
program=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: only root can lay the program over /usr/bin and start it as another user"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
calculator=
cleanup() {
  set +e
  [ -n "$calculator" ] && kill "$calculator" 2>/dev/null && wait "$calculator"
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# shellcheck source=scripts/ordinary_user.sh
source "$(dirname "$0")/../../scripts/ordinary_user.sh"
ordinary=$(unused_user_id)
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# A folder of the user's with the program in it.
program_folder() {
  local user=$1 folder=$2
  mkdir -m 755 "$folder"
  cp "$program" "$folder/loan-calculator"
  chown -R "$user:$user" "$folder"
}

# Starts the program as the user, by the command given, until its start-up has written the
# notes or said in the log why not; notes tells which, reason what the log said.
start() {
  local user=$1 notes=$2
  shift 2
  if [ ! -d "$work/home-$user" ]; then
    mkdir -m 700 "$work/home-$user"
    chown "$user:$user" "$work/home-$user"
  fi
  "$@" setpriv --reuid="$user" --regid="$user" --clear-groups env -i PATH=/usr/bin:/bin \
    HOME="$work/home-$user" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=loan.calculator.info=true \
    "${program_path:?}" >"$work/output" 2>&1 &
  calculator=$!
  for _ in $(seq 300); do
    [ -e "$notes" ] || grep -qF 使用说明.txt "$work/output" && break
    kill -0 "$calculator" 2>/dev/null || break
    sleep 0.1
  done
  kill "$calculator" 2>/dev/null
  wait "$calculator" || true
  calculator=
  reason=$(grep -F 使用说明.txt "$work/output" || true)
}

# Root's program in /usr/bin.
program_folder 0 "$work/usr-bin"
program_path=/usr/bin/loan-calculator
start 0 "$work/changes/written/使用说明.txt" bash "$here/../../scripts/over_usr_bin.sh" "$work/usr-bin" "$work/changes"
left=$(find "$work/changes/written" -mindepth 1)
if [ -z "$left" ]; then
  echo "as root, from /usr/bin: nothing written there; $reason"
else
  fail "as root, the program in /usr/bin wrote there: $left"
fi
grep -qF "/usr/bin is a system folder" <<<"$reason" || fail "as root in /usr/bin, no reason: $reason"

# Each user's program in a folder of their own, and an ordinary user's in one of root's.
for case in "0 0" "$ordinary $ordinary" "$ordinary 0"; do
  read -r user owner <<<"$case"
  folder="$work/program-$owner"
  [ -d "$folder" ] || program_folder "$owner" "$folder"
  rm -f "$folder/使用说明.txt"
  program_path="$folder/loan-calculator"
  start "$user" "$folder/使用说明.txt"
  if [ "$user" = "$owner" ]; then
    if [ -s "$folder/使用说明.txt" ]; then
      echo "as $user, in a folder of the user's own: notes written"
    else
      fail "as $user, no notes in a folder of the user's own: $(cat "$work/output")"
    fi
  else
    [ -e "$folder/使用说明.txt" ] && fail "as $user, notes written in a folder of root's"
    if grep -qF "is not the user's" <<<"$reason"; then
      echo "as $user, in a folder of root's: $reason"
    else
      fail "as $user in a folder of root's, no reason: $reason"
    fi
  fi
done
[ "$failures" -eq 0 ] && echo "Notes only in folders of the user's own that are no system folder"
exit $((failures > 0))
