#!/usr/bin/env bash
# F11 under a real window manager (openbox on a virtual display): the window fills the screen,
# and a second F11 gives back the window at its size and place. Exit 77: a tool is missing.
set -u
program=$1
for tool in Xvfb openbox xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
for n in $(seq 90 140); do [ -e /tmp/.X$n-lock ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=$display

# Waits (up to 20 s) until the command succeeds.
until_ok() {
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
until_ok xdpyinfo || until_ok xwininfo -root || { echo "no virtual display"; exit 1; }
openbox >/dev/null 2>&1 & pids+=($!)
until_ok xdotool search --class openbox || sleep 1

KH_TIMINGS=1 XDG_DATA_HOME=$work "$program" --prefs "$work/prefs.txt" >"$work/game.log" 2>&1 & game=$!; pids+=($game)
until_ok xdotool search --pid "$game" || { echo "no game window"; cat "$work/game.log"; exit 1; }
window=$(xdotool search --pid "$game" | tail -1)

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}'; }
is() { [ "$(geometry)" = "$1" ]; }

until_ok xwininfo -id "$window" || { echo "the game window never showed"; exit 1; }
# A key sent before the game reads its window (a slow start, a busy machine) is lost with it.
until_ok grep -q "first frame presented" "$work/game.log" || { echo "no first frame"; cat "$work/game.log"; exit 1; }
# The window manager may still be placing the window when the first frame is up (the game
# starts fast): a key sent then is lost. Wait until the window holds still.
steady() { local a; a=$(geometry); sleep 0.3; [ "$a" = "$(geometry)" ]; }
until_ok steady || { echo "the window never held still"; exit 1; }
before=$(geometry)
xdotool windowactivate --sync "$window" >/dev/null 2>&1
for round in 1 2; do
  xdotool key --window "$window" F11
  until_ok is "0 0 1280 1024" || { echo "round $round: F11 left the window at $(geometry), not full screen"; exit 1; }
  xdotool key --window "$window" F11
  until_ok is "$before" || { echo "round $round: the second F11 left the window at $(geometry), not at $before"; exit 1; }
done
kill -0 "$game" 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }
echo "F11 under openbox: full screen and back to $before, twice"
