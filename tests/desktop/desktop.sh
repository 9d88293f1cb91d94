#!/usr/bin/env bash
# The desktop test harness: the built program on a real X server (Xvfb) with
# a window manager (openbox), driven as a learner drives it, with xdotool, and
# looked at as the window manager sees it, with xprop and xwininfo. A test
# script sources this file, starts the desktop, and runs its cases, each of
# which starts the program and checks:
#
#   source "$(dirname "$0")/desktop.sh"
#   a_case() {
#     program_start [SETUP...]            # in a fresh copy of content/, after SETUP runs there
#     local title
#     title=$(window "$title_caption") || return   # a failed wait is recorded
#     click "$title" UnHlavni BitBtn1     # the control's centre, from the screen's layout
#     check "the menu is active" wait_active Menu || return
#     program_end                         # closes it and checks its exit code
#   }
#   desktop_start PROGRAM                 # Xvfb and openbox; PROGRAM is the built Capitol
#   desktop_case a_case                   # a case that stopped early has its program ended too
#   desktop_finish                        # the verdict; the desktop goes at exit
#
# weston_start PROGRAM starts a Wayland session instead: weston with Xwayland,
# driven through the X display it is shown on (weston_point, weston_click,
# weston_key).
#
# Every wait is for a state of the desktop, bounded by DESKTOP_WAIT seconds (60)
# so that a fault fails the check instead of hanging the test. Every process
# the harness starts is ended by it, and the test fails where one would not go.

desktop_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
desktop_wait=${DESKTOP_WAIT:-60}
PRIVATE_DISPLAY_WAIT=$desktop_wait
# shellcheck source=scripts/private-display.sh
source "$desktop_root/scripts/private-display.sh"
desktop_pids=()
desktop_program_pid=
desktop_scratch=$(mktemp -d)
title_caption=$(jq -r .Caption "$desktop_root/screens/UnHlavni.json")
trap desktop_cleanup EXIT

# At exit every process the harness started goes, the program first, the
# display last; one that had to be killed fails the test.
desktop_cleanup() {
  local status=$? pid
  [ -z "$desktop_program_pid" ] || program_stop
  for pid in "${desktop_pids[@]}"; do end_process "$pid" || status=1; done
  private_display_stop || status=1
  [ ! -s "$desktop_scratch/failures" ] || status=1
  rm -rf "$desktop_scratch"
  exit "$status"
}

# pass/fail DESCRIPTION: one line of the report. A failure is written down
# in the scratch folder, so that one in a command substitution counts too.
pass() { echo "desktop: ok: $*"; }
fail() {
  echo "desktop: FAILED: $*" >&2
  echo "$*" >>"$desktop_scratch/failures"
  return 1
}

# check DESCRIPTION COMMAND...: runs the command and reports it as a check.
check() {
  local description=$1
  shift
  if "$@"; then pass "$description"; else fail "$description"; fi
}

# desktop_start PROGRAM: a display of its own with a window manager on its
# default configuration: openbox, or the one DESKTOP_WM names (icewm,
# fluxbox...), DESKTOP_SIZE (WIDTHxHEIGHT) large, 1280x1024 unless set.
# PROGRAM is the executable that program_start starts.
desktop_start() {
  local manager=${DESKTOP_WM:-openbox}
  desktop_tools "$1" "$manager"
  private_display_start "$manager" "${DESKTOP_SIZE:-1280x1024}" || { fail "the desktop did not start"; exit 1; }
  export QT_QPA_PLATFORM=xcb
}

# weston_start PROGRAM: a Wayland session as a learner's desktop runs one:
# weston, with Xwayland beside it, in a window of a virtual X display through
# which the pointer and keyboard reach it (weston_point, weston_key, on
# weston_input_display). DISPLAY is then Xwayland's, so program_start starts
# the program in a session with both; `DISPLAY= program_start` with Wayland
# alone. Weston is shown at 1200 x 960 in the display's 1280 x 1024, so that
# the pointer can leave it and come back.
weston_start() {
  desktop_tools "$1" weston Xwayland
  private_display_start || { fail "the virtual display did not start"; exit 1; }
  weston_input_display=$DISPLAY
  export XDG_RUNTIME_DIR=$desktop_scratch/runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=capitol-desktop
  unset QT_QPA_PLATFORM
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  printf '[shell]\npanel-position=none\n' >"$desktop_scratch/weston.ini"
  weston --config="$desktop_scratch/weston.ini" --backend=x11-backend.so --use-pixman --width=1200 --height=960 \
    --socket="$WAYLAND_DISPLAY" --xwayland --idle-time=0 --log="$desktop_scratch/weston.log" >/dev/null 2>&1 &
  desktop_pids+=($!)
  wait_until xwayland_display >/dev/null \
    || { fail "weston did not start: $(cat "$desktop_scratch/weston.log")"; exit 1; }
  DISPLAY=$(xwayland_display)
}

# xwayland_display: the display weston's Xwayland listens on, once it does.
xwayland_display() {
  sed -n 's/.*xserver listening on display \(:[0-9]*\)$/\1/p' "$desktop_scratch/weston.log" 2>/dev/null | grep .
}

# weston_point X Y: the pointer at that point of weston's output; it comes
# from outside, so that weston tells the window under it that it entered.
weston_point() {
  DISPLAY=$weston_input_display xdotool mousemove 1250 1000 sleep 0.2 mousemove "$1" "$2"
}

# weston_click X Y: a left click there.
weston_click() { DISPLAY=$weston_input_display xdotool mousemove "$1" "$2" sleep 0.2 click 1; }

# weston_key KEYS...: presses keys, in xdotool's names, in the window that
# weston gives the keyboard.
weston_key() { DISPLAY=$weston_input_display xdotool key --clearmodifiers "$@"; }

# desktop_tools PROGRAM TOOL...: the program that program_start starts, and a
# check that every tool the desktop needs is there.
desktop_tools() {
  desktop_program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  [ -x "$desktop_program" ] || { echo "desktop: no program at $1" >&2; exit 1; }
  shift
  local tool
  for tool in Xvfb "$@" xdotool xprop xwininfo jq flock xclip import convert; do
    command -v "$tool" >/dev/null \
      || { echo "desktop: $tool is missing (scripts/install-deps test installs it)" >&2; exit 1; }
  done
}

# program_start [SETUP...]: starts the program in a fresh copy of content/,
# after running SETUP (a command, if given) in that copy.
program_start() { program_start_with -- "$@"; }

# program_start_with ENVIRONMENT... -- [SETUP...]: program_start with the
# program's environment changed as env(1) changes it (NAME=VALUE, -u NAME).
program_start_with() {
  local environment=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  shift
  content_copy "$@"
  (cd "$desktop_content" && exec env "${environment[@]}" "$desktop_program") >"$desktop_scratch/program.log" 2>&1 &
  desktop_program_pid=$!
}

# content_copy [SETUP...]: a fresh copy of content/ in the scratch folder, in
# a folder named desktop_content_name ("content" unless a test sets it), with
# SETUP (a command, if given) run in it.
content_copy() {
  desktop_content=$desktop_scratch/${desktop_content_name:-content}
  rm -rf "$desktop_content"
  cp -r "$desktop_root/content" "$desktop_content"
  if [ $# -gt 0 ]; then (cd "$desktop_content" && "$@"); fi
}

# program_end [CLOSE...]: closes the title screen, by Alt+F4 or by the
# command CLOSE, and checks that the program ends with exit code 0. One that
# has not ended within the wait is asked to end (SIGTERM), then killed, and
# the check fails.
program_end() {
  program_running || { fail "the program ended before its title screen was closed"; program_reap; return; }
  local title
  if [ $# -gt 0 ]; then
    "$@"
  else
    title=$(window "$title_caption") && xdotool windowactivate --sync "$title" \
      && close_active "$title_caption"
  fi
  if wait_until not program_running; then
    program_reap
    check "the program ends with exit code 0 when its title screen is closed" [ "$desktop_program_status" = 0 ]
  else
    fail "the program has not ended within $desktop_wait s of its title screen closing"
    program_stop
  fi
}

# program_stop: ends the program, as a desktop session's log-out does, with
# SIGTERM, and checks that it goes (it is killed where it does not).
program_stop() {
  end_process "$desktop_program_pid" || fail "the program did not end on SIGTERM"
  program_reap
}

# program_running: whether the program started last is still running.
program_running() { [ -n "$desktop_program_pid" ] && ! process_gone "$desktop_program_pid"; }

# program_reap: the exit status of the program, once it has ended, in
# desktop_program_status; it is no longer the program to end.
program_reap() {
  desktop_program_status=0
  wait "$desktop_program_pid" 2>/dev/null || desktop_program_status=$?
  desktop_program_pid=
}

# desktop_case FUNCTION [ARGUMENTS...]: one case of a test. A case that stops
# early has recorded the failure it found; its program is ended all the same,
# so that the next case starts on a desktop of its own.
desktop_case() {
  "$@"
  if program_running; then
    fail "$1 stopped before it ended its program"
    program_stop
  fi
}

# desktop_finish: prints what the program wrote if a check failed, and
# returns the verdict.
desktop_finish() {
  if [ -s "$desktop_scratch/failures" ]; then
    echo "desktop: what the program wrote:" >&2
    cat "$desktop_scratch/program.log" >&2
    echo "desktop: $(wc -l <"$desktop_scratch/failures") checks failed" >&2
    return 1
  fi
  echo "desktop: every check passed"
}

# window CAPTION: waits until a window with exactly that caption is viewable
# and prints its id.
window() {
  wait_until named_shown "$1" || { fail "no window \"$1\" is shown"; return; }
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
named_shown() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }

# shown CAPTION: whether a window with that caption is viewable, after the wait.
shown() { window "$1" >/dev/null 2>&1; }

# none_shown CAPTION: whether no window with that caption is viewable now.
none_shown() { ! named_shown "$1"; }

# trim TEXT: the text without the spaces around it.
trim() {
  local text=${1#"${1%%[![:space:]]*}"}
  echo "${text%"${text##*[![:space:]]}"}"
}

# not COMMAND...: succeeds where the command fails.
not() { ! "$@"; }

# caption WINDOW: the window's caption.
caption() { xdotool getwindowname "$1" 2>/dev/null; }

# control_centre UNIT CONTROL: "x y", the centre of the control in its
# screen's client area, as the screen's layout places it.
control_centre() {
  jq -r --arg name "$2" '.Controls[] | select(.Name == $name)
        | "\(.Left + (.Width / 2 | floor)) \(.Top + (.Height / 2 | floor))"' \
    "$desktop_root/screens/$1.json"
}

# click WINDOW UNIT CONTROL: a left click at the centre of the control, where
# the learner sees it; it fails when another window covers that point.
click() {
  local point
  point=$(control_centre "$2" "$3")
  [ -n "$point" ] || { echo "desktop: no control $3 in $2" >&2; return 1; }
  # shellcheck disable=SC2086
  click_at "$1" $point "$3"
}

# click_at WINDOW X Y [WHAT]: a left click at that point of the window's client
# area; it fails when another window covers the point (WHAT names it).
click_at() {
  local under
  xdotool mousemove --sync --window "$1" "$2" "$3"
  under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [ "$(top_level "$under")" = "$(top_level "$1")" ] \
    || { fail "${4:-$2,$3} of \"$(caption "$1")\" cannot be clicked: another window covers it"; return; }
  xdotool click 1
}

# top_level WINDOW: the child of the root that holds the window (the window
# manager's frame around it), as a decimal id.
top_level() {
  local window=$(($1)) parent
  while parent=$(xwininfo -children -id "$window" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') \
    && [ -n "$parent" ] && ! xwininfo -id "$parent" 2>/dev/null | grep -q '(the root window)'; do
    window=$((parent))
  done
  echo "$window"
}

# key KEYS...: presses keys, in xdotool's names, where the keyboard focus is.
key() { xdotool key --clearmodifiers "$@"; }

# close_active CAPTION: Alt+F4 on the active window, which has that caption,
# as a learner closes a screen. Under heavy load the window manager now and
# then drops a press on a window it has only just activated, so the press is
# given once more when the window still shows two seconds later; a screen that
# does not close fails the check that follows all the same.
close_active() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  key alt+F4
  [ -n "$id" ] || return 0
  local tries
  for ((tries = 20; tries > 0; --tries)); do
    viewable "$id" || return 0
    sleep 0.1
  done
  key alt+F4
}

# active: the caption of the window the window manager holds active.
active() { caption "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')"; }

# wait_active CAPTION: waits until the active window has that caption.
wait_active() {
  wait_until is_active "$1" && return
  echo "desktop: \"$(active)\" is active, not \"$1\"" >&2
  return 1
}
is_active() { [ "$(active)" = "$1" ]; }

# wait_state WINDOW STATE: waits until the window's ICCCM state (WM_STATE:
# Normal, Iconic, Withdrawn) is STATE.
wait_state() {
  wait_until has_state "$1" "$2" && return
  echo "desktop: \"$(caption "$1")\" is not $2: $(property "$1" WM_STATE | tr '\n' ' ')" >&2
  return 1
}
has_state() { contains "window state: $2" "$(property "$1" WM_STATE)"; }

# wait_hidden WINDOW: waits until the window is no longer viewable.
wait_hidden() { wait_until not viewable "$1"; }

# contains TEXT VALUE: whether VALUE holds TEXT.
contains() { [[ $2 == *"$1"* ]]; }

# wait_until COMMAND...: waits until the command succeeds, looking again
# every tenth of a second; fails when it has not within the wait. (A spy on
# a property would miss a change made while it starts.)
wait_until() { private_display_until "$@"; }

# viewable WINDOW: whether the window is mapped and all its ancestors too.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }


# minimise WINDOW: asks the window manager to minimise the window, as its
# title bar's minimise box does.
minimise() { xdotool windowminimize --sync "$1"; }

# restore WINDOW: asks the window manager to activate the window, as a
# click on its taskbar entry does; a minimised window is restored.
restore() { xdotool windowactivate "$1"; }

# hold_file PATH: another process holds an exclusive lock on the file until
# the test ends, as a program that writes it would.
hold_file() {
  local held
  exec {held}< <(exec 9<"$1"; flock -x 9; echo held; exec sleep 3600)
  desktop_pids+=($!)
  # The lock is held once the holder says so.
  read -r -u "$held" _
  exec {held}<&-
}

# box_text: the text of the error box that is active, as Ctrl+C copies it
# (caption, text and buttons between lines of dashes). The clipboard is
# emptied first, so that a box copied before (which Wine keeps after its
# program has gone) is not read for this one.
box_text() {
  printf '' | xclip -selection clipboard
  key ctrl+c
  wait_until copied_box && sed -n 4p "$desktop_scratch/clipboard"
}
copied_box() {
  timeout 2 xclip -out -selection clipboard >"$desktop_scratch/clipboard" 2>/dev/null \
    && [ "$(sed -n '1p;3p;5p' "$desktop_scratch/clipboard" | sort -u)" = --------------------------- ]
}

# error_box TEXT: waits for the error box, checks its text and dismisses it.
error_box() {
  local box text
  box=$(window Capitol) || return
  wait_active Capitol || { fail "the error box is not active"; return; }
  text=$(box_text)
  if [ "$text" = "$1" ]; then pass "the error box says \"$1\""; else fail "the error box says \"$text\", not \"$1\""; fi
  key Return
  check "the error box goes when it is dismissed" wait_hidden "$box"
}

# click_anew WINDOW UNIT CONTROL: click, with the pointer moved away first:
# xdotool's wait for the pointer lasts 15 seconds when it is at the point
# already, as when a button is clicked again.
click_anew() {
  xdotool mousemove 0 0
  click "$@"
}

# colours WINDOW UNIT CONTROL: the colours shown inside the control (its
# rectangle less a margin of 4 pixels and its scroll bar), one "#RRGGBB" a
# line. The window must be in front: what covers it is what is read.
colours() {
  colours_image "$@" | convert - -format %c histogram:info:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | sort -u
}

# colours_image WINDOW UNIT CONTROL: what colours reads, as a picture (PPM).
colours_image() {
  local inside
  inside=$(jq -r --arg name "$3" '.Controls[] | select(.Name == $name)
        | (if (.ScrollBars // "ssNone") == "ssNone" then 8 else 32 end) as $margins
        | "\(.Width - $margins)x\(.Height - 8)+\(.Left + 4)+\(.Top + 4)"' "$desktop_root/screens/$2.json")
  import -window "$1" -crop "$inside" +repage -depth 8 ppm:- 2>/dev/null
}

# layout_colour UNIT CONTROL: "#RRGGBB", the control's colour as its layout
# names it (or its screen's, which it takes where it names none), one of the
# course's (course/Palette.h holds them as 0x00BBGGRR).
layout_colour() {
  local name value
  name=$(jq -r --arg name "$2" '.Color as $screen | .Controls[] | select(.Name == $name) | .Color // $screen' \
    "$desktop_root/screens/$1.json")
  value=$(sed -n "s/^constexpr TColor $name = \([0-9]*\);.*/\1/p" "$desktop_root/course/Palette.h")
  [ -n "$value" ] || { echo "desktop: $1 $2 is not in a colour of the course" >&2; return 1; }
  printf '#%02X%02X%02X\n' $((value & 255)) $((value >> 8 & 255)) $((value >> 16 & 255))
}

# wait_text WINDOW UNIT CONTROL: waits until the text box shows text: its
# colour and at least one other inside it.
wait_text() { wait_until shows_text "$@"; }
shows_text() {
  local shown
  shown=$(colours "$@")
  contains "$(layout_colour "$2" "$3")" "$shown" && [ "$(wc -l <<<"$shown")" -gt 1 ]
}

# wait_blank WINDOW UNIT CONTROL: waits until the text box shows nothing but
# its colour.
wait_blank() { wait_until shows_blank "$@"; }
shows_blank() { [ "$(colours "$@")" = "$(layout_colour "$2" "$3")" ]; }

# strongest_contrast WINDOW UNIT CONTROL: the greatest contrast (1 to 21, as
# the Web Content Accessibility Guidelines measure it) between the control's
# layout colour and a colour shown inside it, in tenths: its text where it
# shows any.
strongest_contrast() {
  local ground hex
  ground=$(layout_colour "$2" "$3") || return
  { echo "$ground"; colours "$@"; } | while read -r hex; do
    echo "$((16#${hex:1:2})) $((16#${hex:3:2})) $((16#${hex:5:2}))"
  done | awk '
    function channel(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function luminance() { return 0.2126 * channel($1) + 0.7152 * channel($2) + 0.0722 * channel($3) }
    NR == 1 { ground = luminance(); best = 1; next }
    { shown = luminance()
      ratio = shown > ground ? (shown + 0.05) / (ground + 0.05) : (ground + 0.05) / (shown + 0.05)
      if (ratio > best) best = ratio }
    END { printf "%d\n", best * 10 }'
}

# shown_digest WINDOW UNIT CONTROL: a digest of what the control shows, to
# tell whether it changed.
shown_digest() { colours_image "$@" | md5sum | cut -d' ' -f1; }

# frame WINDOW: "LEFT TOP RIGHT BOTTOM", the window's frame on the root window
# (its client area and the extents the window manager gives it), the right and
# bottom ones past its last pixel.
frame() {
  local client extents
  read -r -a client <<<"$(xwininfo -id "$1" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | tr '\n' ' ')"
  read -r -a extents <<<"$(property "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
  [ ${#extents[@]} -eq 4 ] || extents=(0 0 0 0)
  echo "$((client[0] - extents[0])) $((client[1] - extents[2])) $((client[0] + client[2] + extents[1]))" \
    "$((client[1] + client[3] + extents[3]))"
}

# work_area: "LEFT TOP RIGHT BOTTOM", the desktop less the window manager's
# panels, as it tells it.
work_area() {
  local area
  read -r -a area <<<"$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ,)"
  echo "${area[0]} ${area[1]} $((area[0] + area[2])) $((area[1] + area[3]))"
}

# program_stacking: the captions of the program's shown windows as the X
# server stacks their frames, the topmost first, one a line. (Not the window
# manager's _NET_CLIENT_LIST_STACKING: icewm leaves it as it was when a click
# raises a window.)
program_stacking() {
  local id
  local -A shown
  for id in $(xdotool search --onlyvisible --class '^Capitol$' 2>/dev/null); do
    shown[$(top_level "$id")]=$(caption "$id")
  done
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    [ -z "${shown[$((id))]+set}" ] || echo "${shown[$((id))]}"
  done
}

# property WINDOW NAME: the window's property NAME as xprop prints it.
property() { xprop -id "$1" "$2" 2>/dev/null; }
