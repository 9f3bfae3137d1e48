#!/usr/bin/env bash
# Qt loads plugins and reads qt.conf from the program's folder. Another user of the machine
# (nobody) plants there what they can where that folder is one everyone can write, sticky or not:
# a plugin for PNG images in imageformats/, a platform plugin in platforms/, or a qt.conf naming a
# folder of plugins of theirs. Root and an ordinary user start the program from there on a Wayland
# desktop: it refuses before Qt starts, names the folder on its standard error, and no plant runs
# (none leaves its mark). So it does from a folder the group can write, a folder of another user's
# and a folder of the user's in a folder that others can write, where another could swap it. From a
# folder of the user's own, or of root's, it starts.
# Only root can act as two other users; anyone else skips it.
# Usage: program_refuses_folders_others_can_change.sh LOAN_CALCULATOR PLANTED_IMAGE_FORMAT
#          PLANTED_PLATFORM
set -euo pipefail
program=$1
image_format=$2
platform=$3
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: only root can start the program as one user and plant as another"
  exit 77
fi
work=$(mktemp -d)
calculator=
cleanup() {
  set +e
  [ -n "$calculator" ] && kill "$calculator" 2>/dev/null && wait "$calculator"
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
nobody=65534
attacker=(setpriv --reuid="$nobody" --regid="$nobody" --clear-groups)
# shellcheck source=scripts/ordinary_user.sh
source "$(dirname "$0")/../../scripts/ordinary_user.sh"
ordinary=$(unused_user_id)
mark="$work/marks/mark"
mkdir -m 1777 "$work/marks"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The attacker's own folder of plugins, which a planted qt.conf names.
plants="$work/attackers"
mkdir -p "$plants/plugins/imageformats" "$plants/plugins/platforms"
cp "$image_format" "$plants/plugins/imageformats/"
cp "$platform" "$plants/plugins/platforms/"
chown -R "$nobody:$nobody" "$plants"

# Plants in the folder a plugin of the kind given, or a qt.conf.
plant() {
  local folder=$1
  case $2 in
    imageformats | platforms) "${attacker[@]}" cp -r "$plants/plugins/$2" "$folder/" ;;
    qt.conf)
      printf '[Paths]\nPlugins=%s\n' "$plants/plugins" | "${attacker[@]}" tee "$folder/qt.conf" >/dev/null
      ;;
  esac
}

# The program copied into a folder of the user given, with the mode given.
place_program() {
  local user=$1 folder=$2 mode=$3
  mkdir "$folder"
  cp "$program" "$folder/"
  chown "$user:$user" "$folder" "$folder/${program##*/}"
  chmod "$mode" "$folder"
}

# Starts the program in the folder as the user, as on a Wayland desktop that falls back to another
# platform, until it ends or its start-up comes to the usage notes; sets output, and ended to its
# exit code, or to nothing where it was still running then.
start() {
  local user=$1 folder=$2
  rm -f "$mark" "$folder/使用说明.txt"
  setpriv --reuid="$user" --regid="$user" --clear-groups env -i PATH=/usr/bin:/bin \
    HOME="$work/home-$user" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 \
    QT_QPA_PLATFORM='wayland;offscreen' QT_LOGGING_RULES=loan.calculator.info=true \
    LOAN_TEST_PLANT_MARK="$mark" "$folder/${program##*/}" >"$work/output" 2>&1 &
  calculator=$!
  ended=
  for _ in $(seq 300); do
    if ! kill -0 "$calculator" 2>/dev/null; then
      ended=0
      wait "$calculator" || ended=$?
      calculator=
      break
    fi
    [ -e "$folder/使用说明.txt" ] || grep -qF 使用说明.txt "$work/output" && break
    sleep 0.1
  done
  if [ -n "$calculator" ]; then
    kill "$calculator"
    wait "$calculator" || true
    calculator=
  fi
  output=$(cat "$work/output")
}

# Where the program must not start: how it was planted or what the folder is, the folder, and the
# folder its refusal must name.
refused() {
  local how=$1 folder=$2 named=$3
  start "$user" "$folder"
  [ -e "$mark" ] && fail "as $user, $how: the plant ran: $(cat "$mark")"
  if [ -z "$ended" ] || [ "$ended" -eq 0 ]; then
    fail "as $user, $how: the program started${ended:+ and ended}"
  elif ! grep -qF "Not starting from $folder: " <<<"$output" || ! grep -qF "$named" <<<"$output"; then
    fail "as $user, $how: the refusal does not name $named: $output"
  else
    echo "as $user, $how: refused: $output"
  fi
}

for user in 0 "$ordinary"; do
  mkdir -m 700 "$work/home-$user"
  chown "$user:$user" "$work/home-$user"
  for mode in 1777 777; do
    for what in imageformats platforms qt.conf; do
      folder="$work/$user-$mode-$what"
      place_program "$user" "$folder" "$mode"
      plant "$folder" "$what"
      refused "a plant in $what in a folder of mode $mode" "$folder" "$folder"
    done
  done

  folder="$work/$user-group"
  place_program "$user" "$folder" 775
  refused "a folder the group can write" "$folder" "others can write into $folder"
  folder="$work/$user-nobodys"
  place_program "$nobody" "$folder" 755
  refused "a folder of nobody's" "$folder" "$folder is another user's"
  shared="$work/$user-shared"
  mkdir -m 777 "$shared"
  folder="$shared/program"
  place_program "$user" "$folder" 755
  refused "a folder of the user's in a folder everyone can write" "$folder" \
    "others can write into $shared"

  # From a folder of the user's own, and one of root's, it starts and is still running.
  owners=("$user")
  [ "$user" -eq 0 ] || owners+=(0)
  for owner in "${owners[@]}"; do
    folder="$work/$owner-own"
    [ -e "$folder" ] || place_program "$owner" "$folder" 755
    start "$user" "$folder"
    if [ -n "$ended" ]; then
      fail "as $user, from $folder, the program ended ($ended): $output"
    else
      echo "as $user: starts from $folder"
    fi
  done
done
[ "$failures" -eq 0 ] && echo "No plant ran, and the program started only from a folder of the user's or root's own"
exit $((failures > 0))
