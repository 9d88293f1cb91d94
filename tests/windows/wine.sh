# shellcheck shell=bash source-path=SCRIPTDIR
# The Windows test harness: a Windows program under Wine, in a Wine prefix of
# the test's own, on the desktop harness's virtual display and window manager
# (tests/desktop/desktop.sh, whose calls all work on Wine's windows), with a
# PulseAudio server of its own whose one output is a null sink that can be
# listened to. A test script sources this file:
#
#   source "$(dirname "$0")/wine.sh"
#   wine_start PROGRAM.exe               # Xvfb, openbox, PulseAudio, the Wine prefix
#   program_start [SETUP...]             # under wine, in a fresh copy of content/
#   title=$(window "Political system of the USA")
#   ...                                  # to the listening screen, Play pressed
#   check "the track is heard" wait_sound
#   program_end                          # closes it and checks its exit code
#   desktop_finish                       # the verdict; everything started goes at exit
#
# The prefix has the faces that every Windows machine has and Wine lacks,
# Arial and MS Sans Serif, as the host's metric-compatible Liberation Sans.
# Monotype Corsiva, which comes with Microsoft Office only, it lacks, as most
# machines do: the course draws it in the substitute it carries. wine_run runs
# another program in the prefix;
# wine_pdf_printer gives it a default printer whose jobs become PDF files.
# Waits are for a state, bounded by DESKTOP_WAIT seconds; making the
# prefix by WINE_WAIT seconds (180), since a first start of Wine is slow.

# shellcheck source=../desktop/desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktop.sh"
wine_wait=${WINE_WAIT:-180}
trap wine_cleanup EXIT

# wine_start PROGRAM: the desktop, the sound server and the prefix, ready for
# program_start to start PROGRAM (a Windows executable) under wine.
wine_start() {
  local tool
  for tool in wine wineboot wineserver pulseaudio pactl parec fc-list; do
    command -v "$tool" >/dev/null \
      || { echo "wine: $tool is missing (scripts/install-deps windows installs it)" >&2; exit 1; }
  done
  [ -f "$1" ] || { echo "wine: no program at $1" >&2; exit 1; }
  wine_program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  # program_start starts this, in the content copy.
  printf '#!/bin/bash\nexec wine %q "$@"\n' "$wine_program" >"$desktop_scratch/wine-program"
  chmod +x "$desktop_scratch/wine-program"
  desktop_start "$desktop_scratch/wine-program"
  # The Windows Qt reads QT_QPA_PLATFORM as well; it has no xcb plugin.
  unset QT_QPA_PLATFORM
  sound_start
  prefix_start
}

# sound_start: a PulseAudio server of the test's own, with a null sink
# "capitol" as its only output, as PULSE_SERVER.
sound_start() {
  local pulse=$desktop_scratch/pulse
  mkdir -m 700 "$pulse"
  HOME=$pulse XDG_RUNTIME_DIR=$pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm --log-target="file:$pulse/log" \
    --load="module-native-protocol-unix socket=$pulse/native auth-anonymous=1" \
    --load="module-null-sink sink_name=capitol" >/dev/null 2>&1 &
  desktop_pids+=($!)
  export PULSE_SERVER=unix:$pulse/native PULSE_COOKIE=$pulse/cookie
  wait_until sink_ready || { echo "wine: PulseAudio did not start: $(cat "$pulse/log")" >&2; exit 1; }
}
sink_ready() { pactl list short sinks 2>/dev/null | grep -q $'\tcapitol\t'; }

# prefix_start: a fresh 64-bit Wine prefix in the scratch folder, with the
# typeface replacements. Neither Mono nor Gecko is asked for, and Wine makes
# no menu entries or file associations on the host (winemenubuilder) nor
# writes Mesa's shader cache into the home folder.
prefix_start() {
  export WINEPREFIX=$desktop_scratch/wineprefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
  export MESA_SHADER_CACHE_DISABLE=true
  if ! timeout "$wine_wait" wineboot -i >"$desktop_scratch/wineboot.log" 2>&1 \
    || ! timeout "$wine_wait" wineserver -w; then
    echo "wine: the prefix was not made within $wine_wait s: $(cat "$desktop_scratch/wineboot.log")" >&2
    exit 1
  fi
  # face, the family GDI knows the substitute by, the family fontconfig does
  local face substitute host
  while IFS='|' read -r face substitute host; do
    wine_has_font "$host" || exit 1
    wine_run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "$substitute" /f >/dev/null \
      || { echo "wine: the replacement of \"$face\" was not registered" >&2; exit 1; }
  done <<'EOF'
Arial|Liberation Sans|Liberation Sans
MS Sans Serif|Liberation Sans|Liberation Sans
EOF
}

# wine_has_font FAMILY: whether Wine has taken the host's font file of that
# fontconfig family among the fonts it offers (its "External Fonts").
wine_has_font() {
  local file
  fc-list -q ":family=$1" || { echo "wine: the host has no font \"$1\"" >&2; return 1; }
  file=$(fc-match -f '%{file}' ":family=$1")
  wine_run reg query 'HKCU\Software\Wine\Fonts\External Fonts' | grep -qiF "\\$(basename "$file")" \
    || { echo "wine: Wine does not offer the host's $file" >&2; return 1; }
}

# wine_pdf_printer PDF: a PostScript printer "PDF file", the prefix's default,
# on a port of its own that Wine's spooler pipes into Ghostscript, which
# writes each job to the file PDF (replacing the one before, and only once it
# is whole). The printer is added by tests/windows/add-printer.c, built here
# with MinGW-w64, with Wine's PostScript driver and tests/windows/pdf-file.ppd.
wine_pdf_printer() {
  local here port='PDFFILE:' tool spool
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  for tool in x86_64-w64-mingw32-gcc-posix ps2pdf winepath; do
    command -v "$tool" >/dev/null \
      || { echo "wine: $tool is missing (scripts/install-deps windows installs it)" >&2; exit 1; }
  done
  x86_64-w64-mingw32-gcc-posix -municode -O2 -Wall -Werror -o "$desktop_scratch/add-printer.exe" \
    "$here/add-printer.c" -lwinspool || { echo "wine: add-printer did not build" >&2; exit 1; }
  spool="|ps2pdf - $(printf %q "$1.part") && mv $(printf %q "$1.part") $(printf %q "$1")"
  if ! wine_run reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Ports' /v "$port" /t REG_SZ /d '' /f \
    >/dev/null || ! wine_run reg add 'HKCU\Software\Wine\Printing\Spooler' /v "$port" /t REG_SZ /d "$spool" /f \
    >/dev/null || ! wine_run "$desktop_scratch/add-printer.exe" "PDF file" "$port" "$(winepath -w "$here/pdf-file.ppd")"
  then
    echo "wine: the PDF printer was not added" >&2
    exit 1
  fi
}

# wine_run PROGRAM ARGUMENTS...: runs a program in the prefix and waits for
# it, bounded by the wait.
wine_run() { timeout "$desktop_wait" wine "$@" 2>>"$desktop_scratch/wine.log"; }

# sound_level: the loudest sample that reaches the sink in half a second, 0
# to 32767.
sound_level() {
  timeout 0.5 parec --device=capitol.monitor --raw --format=s16le --channels=1 --rate=8000 \
    >"$desktop_scratch/sound.raw" 2>/dev/null
  od -An -v -td2 -w2 "$desktop_scratch/sound.raw" \
    | awk '{ v = $1 < 0 ? -$1 : $1; if (v > max) max = v } END { print max + 0 }'
}

# sound: whether sound reaches the sink now (the loudest sample of half a
# second above -50 dBFS), silent: whether none does.
sound() { [ "$(sound_level)" -gt 100 ]; }
silent() { ! sound; }

# wait_sound, wait_silence: waits until sound reaches the sink, or none does.
wait_sound() { wait_until sound; }
wait_silence() { wait_until silent; }
# stays_silent: no sound reaches the sink for three seconds.
stays_silent() {
  local samples=6
  while ((samples-- > 0)); do
    silent || return
  done
}

# wine_processes: the processes started in this prefix (the program, Wine's
# services, wineserver), by their environment.
wine_processes() {
  local environ
  for environ in /proc/[0-9]*/environ; do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "$environ" 2>/dev/null && basename "$(dirname "$environ")"
  done
  return 0
}

# wine_cleanup: ends every process of the prefix (the program, Wine's
# services, wineserver) and fails the test where one stays; the desktop
# harness then ends the sound server and the display, checking them too.
wine_cleanup() {
  local status=$?
  if [ -n "${WINEPREFIX-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null
    wait_until not wine_running || fail "Wine still runs after the test: $(wine_processes | tr '\n' ' ')"
  fi
  (exit "$status")
  desktop_cleanup
}
wine_running() { [ -n "$(wine_processes)" ]; }
