# shellcheck shell=bash
# A private X display for scripts that start the program: Xvfb on a display
# number no one holds, and a window manager on it where one is asked for.
# Sourced, not run:
#
#   source scripts/private-display.sh
#   private_display_start openbox     # DISPLAY is set; no name: no window manager
#   ...
#   private_display_stop              # ends both and checks that they have gone
#
# Every wait is for a state (Xvfb listening, the window manager named on the
# root window, a process gone), bounded by PRIVATE_DISPLAY_WAIT seconds so
# that a fault fails instead of hanging.

private_display_wait=${PRIVATE_DISPLAY_WAIT:-60}
private_display_pids=()

# private_display_start [WINDOW-MANAGER [SIZE]]: Xvfb picks a free display
# number and writes it down once it listens; SIZE is WIDTHxHEIGHT (1280x1024).
private_display_start() {
  local manager=${1-} size=${2:-1280x1024} log
  log=$(mktemp)
  exec {private_display_fd}<> <(:)
  Xvfb -displayfd "$private_display_fd" -screen 0 "${size}x24" -nolisten tcp 2>"$log" &
  private_display_pids+=($!)
  local number=
  read -r -t "$private_display_wait" -u "$private_display_fd" number || true
  exec {private_display_fd}<&-
  if [ -z "$number" ]; then
    echo "private display: Xvfb did not start: $(cat "$log")" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  export DISPLAY=:$number
  unset WAYLAND_DISPLAY
  [ -n "$manager" ] || return 0
  # The window manager keeps its settings to itself, not the user's.
  local home
  home=$(mktemp -d)
  HOME=$home XDG_CONFIG_HOME=$home "$manager" >"$home/log" 2>&1 &
  private_display_pids+=($!)
  private_display_homes+=("$home")
  private_display_until manager_named \
    || { echo "private display: $manager did not start: $(cat "$home/log")" >&2; return 1; }
}
private_display_homes=()

# The window manager is ready once it names itself on the root window.
manager_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# private_display_until COMMAND...: waits until the command succeeds, looking
# again every tenth of a second, within the bound. The bound is on the clock,
# not a count of looks, since a look can itself take a while (listening for
# half a second, asking a busy window manager).
private_display_until() {
  local deadline=$((SECONDS + private_display_wait))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# end_process PID: asks the process to end (SIGTERM) and waits until it has
# gone; one that is still there at the bound is killed, and end_process
# fails. A process that is not a child of this shell is waited for all the
# same.
end_process() {
  kill -TERM "$1" 2>/dev/null || return 0
  if ! private_display_until process_gone "$1"; then
    echo "private display: process $1 ($(ps -o args= -p "$1" 2>/dev/null)) did not end on SIGTERM; killed" >&2
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 1
  fi
  wait "$1" 2>/dev/null
  return 0
}
# A zombie child has gone as far as this shell is concerned: wait reaps it.
process_gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1" 2>/dev/null) == Z* ]]; }

# private_display_stop: ends the window manager and Xvfb, the last started
# first, and fails if one of them had to be killed.
private_display_stop() {
  local i status=0
  for ((i = ${#private_display_pids[@]} - 1; i >= 0; --i)); do
    end_process "${private_display_pids[i]}" || status=1
  done
  private_display_pids=()
  [ ${#private_display_homes[@]} -eq 0 ] || rm -rf "${private_display_homes[@]}"
  private_display_homes=()
  return "$status"
}
