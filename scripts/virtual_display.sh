# shellcheck shell=bash
# Sourced by the checks that show the program on a display of their own.
#
# start_virtual_display FOLDER [XVFB OPTION...]: starts Xvfb, whose number the server picks, keeps
# its log in FOLDER, and waits until it answers; exports DISPLAY and sets virtual_display_pid.
# Without -noreset the server resets when its last client leaves, and refuses the next one.
start_virtual_display() {
  local folder=$1
  shift
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  virtual_display_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  [ -s "$folder/display" ] || { cat "$folder/xvfb.log"; echo "Xvfb did not start"; return 1; }
  DISPLAY=":$(head -n 1 "$folder/display")"
  export DISPLAY
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$folder/xvfb.log"
  echo "Xvfb does not answer on $DISPLAY"
  return 1
}

# stop_virtual_display: stops it and waits until it has gone, so that a display of the same
# number started next is not pulled from under its user.
stop_virtual_display() {
  [ -n "${virtual_display_pid:-}" ] || return 0
  kill "$virtual_display_pid" 2>/dev/null || true
  wait "$virtual_display_pid" 2>/dev/null || true
  virtual_display_pid=
}
