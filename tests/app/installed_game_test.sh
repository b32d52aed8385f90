#!/usr/bin/env bash
# Installs the build in $1 somewhere new, starts that copy as its desktop entry says, from the root folder, and plays it
# in a real window from the splash into a race with keys alone. It follows the game by its log.
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "$1"
  cat "$work/log"
  exit 1
}

# Presses a key again and again until the log has a line like $2.
press_until() {
  for _ in $(seq 240); do
    grep -q "$2" "$work/log" && return
    kill -0 "$game" 2>/dev/null || fail "The game ended before \"$2\":"
    xdotool keydown "$1" sleep 0.25 keyup "$1" sleep 0.25
  done
  fail "The game never reached \"$2\":"
}

# The value of a key in the desktop entry.
entry() { sed -n "s/^$1=//p" "$work/prefix/share/applications/pelvanto.desktop"; }

touch "$work/log"
cmake --install "$1" --prefix "$work/prefix" >/dev/null
[[ -f $work/prefix/share/applications/pelvanto.desktop ]] || fail "No desktop entry was installed."
grep -qs "<svg" "$work/prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg" ||
  fail "The desktop entry's icon \"$(entry Icon)\" was not installed."
PATH=$work/prefix/bin:$PATH
[[ $(command -v "$(entry Exec)") == "$work/prefix/bin/pelvanto" ]] ||
  fail "The desktop entry does not start the installed game."

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
DISPLAY=:$(head -1 "$work/display")
export DISPLAY

cd /
PELVANTO_LOG=1 PELVANTO_DATA_DIR=$work/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy $(entry Exec) >"$work/log" 2>&1 &
game=$!

press_until Return "Scene CIRCUITO_AUSTRIA"
press_until Up "mensaje_salida"
# So that the desktop puts the running game under its entry.
xdotool search --class "^$(entry StartupWMClass)\$" >/dev/null || fail "No window has the desktop entry's class."

kill "$game"
wait "$game" || fail "The game did not end cleanly when asked to:"
! grep -q "^error" "$work/log" || fail "The game logged an error:"
