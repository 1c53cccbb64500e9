#!/usr/bin/env bash
# The game's performance figures, each the median of three runs with its ratio to the goal:
#   - cold start to the first presented frame: the main menu against the peer engine's empty
#     window (`love`, from Debian's packages), both under the same Xvfb display;
#   - scene switches, request to first present, of every scene in one window run (a playscript
#     that walks the main menu, the hundred levels and back to the menu); presents wait for the
#     display (Xvfb keeps a 60 Hz clock too, in whole milliseconds: its frames come 15-17 ms
#     apart), so a switch made within one frame shows as one refresh interval. Beside the
#     milliseconds, a switch that missed the first refresh after its request (more than 1.5 of
#     the run's median intervals between presents away from switches) is counted;
#   - CPU on the main menu at rest;
#   - the level playscripts' game time over wall time (scripts/measure_playscripts.sh, when the
#     project has it).
#   scripts/measure.sh [PROGRAM]        default build/dev/keyhole (use a RelWithDebInfo build)
# Needs Xvfb; not part of CI. The machine should otherwise be quiet: read the ratios, not the
# milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/dev/keyhole}")
[ -x "$program" ] || { echo "no program $program (build it first)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 2; }
# The peer's empty window: KH_PEER_EMPTY, else the shared peers folder beside the checkout.
peer_dir=${KH_PEER_EMPTY:-}
for candidate in ../shared/peers/love-empty ../../shared/peers/love-empty /work/shared/peers/love-empty; do
  [ -z "$peer_dir" ] && [ -d "$candidate" ] && peer_dir=$candidate
done
goal_switch_ms=16.7   # one frame at 60 Hz
goal_idle_percent=5

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, so the figures do not depend on whatever else is drawing.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 720x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
export KH_DATA_DIR=${KH_DATA_DIR:-$PWD/data}
export XDG_DATA_HOME="$work/data"   # a fresh preference file, the player's left alone
mkdir -p "$XDG_DATA_HOME"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

# ---- cold start
# The peer's empty window with a probe that says, once its first frame is presented, how long
# after the process started that was (the same clock our own probe reads).
mkdir -p "$work/peer"
cat > "$work/peer/main.lua" <<'EOF'
local frames = 0
local function sinceStart()
  local f = io.open("/proc/self/stat"); local stat = f:read("*a"); f:close()
  local fields = {}
  for w in stat:match("%) (.*)"):gmatch("%S+") do fields[#fields + 1] = w end
  local u = io.open("/proc/uptime"); local up = tonumber(u:read("*a"):match("^(%S+)")); u:close()
  return up - tonumber(fields[20]) / 100
end
function love.draw() love.graphics.print("door", 10, 10) end
function love.update(dt)
  frames = frames + 1
  if frames == 2 then   -- love.run presents frame 1 before it updates frame 2
    io.stdout:write(string.format("timing: first frame presented %.3f s\n", sinceStart())); io.stdout:flush()
    love.event.quit()
  end
end
EOF
ours=() peer=() ours_wall=() peer_wall=()
for _ in 1 2 3; do
  start=$(date +%s%N)
  out=$(KH_TIMINGS=1 "$program" --window --frames 1 2>&1 >/dev/null)
  ours_wall+=("$(( ($(date +%s%N) - start) / 1000000 ))")
  ours+=("$(sed -n 's/^timing: first frame presented \([0-9.]*\) s.*/\1/p' <<<"$out")")
  if command -v love >/dev/null; then
    out=$(love "$work/peer" 2>/dev/null)
    peer+=("$(sed -n 's/^timing: first frame presented \([0-9.]*\) s.*/\1/p' <<<"$out")")
    if [ -n "$peer_dir" ]; then
      start=$(date +%s%N)
      love "$peer_dir" >/dev/null 2>&1
      peer_wall+=("$(( ($(date +%s%N) - start) / 1000000 ))")
    fi
  fi
done
ours_s=$(printf '%s\n' "${ours[@]}" | median)
echo "cold start to the first presented frame (main menu): $ours_s s; start to exit after it: $(printf '%s\n' "${ours_wall[@]}" | median) ms"
if [ ${#peer[@]} -gt 0 ]; then
  peer_s=$(printf '%s\n' "${peer[@]}" | median)
  echo "  peer's empty window: $peer_s s${peer_wall:+; start to exit after two frames: $(printf '%s\n' "${peer_wall[@]}" | median) ms}"
  echo "  ours / peer: $(ratio "$ours_s" "$peer_s") (goal at most 1.00x)"
  [ ${#peer_wall[@]} -gt 0 ] && echo "  start to exit, ours / peer: $(ratio "$(printf '%s\n' "${ours_wall[@]}" | median)" "$(printf '%s\n' "${peer_wall[@]}" | median)")"
else
  echo "  (no love here: apt-get install love to compare with the peer's empty window)"
fi

# ---- scene switches: one window run walks every scene
walk="$work/walk.play"
{
  echo "# every scene in turn, then back to the menu"
  echo "frames 3"
  for dir in game/levels/Level[0-9][0-9][0-9]; do
    echo "scene $(basename "$dir")"
    echo "frames 3"
  done
  echo "scene MainMenu"
  echo "frames 3"
} > "$walk"
for round in 1 2 3; do
  KH_TIMINGS=1 "$program" --play "$walk" --window 2>"$work/walk.$round" >/dev/null
  sed -n 's/^timing: scene "\([^"]*\)" presented \([0-9.]*\) ms after its request; its first frame took \([0-9.]*\) ms/\1 \2 \3/p' \
    "$work/walk.$round" > "$work/switch.$round"
  sed -n 's/^timing: the display took a frame every \([0-9.]*\) ms.*/\1/p' "$work/walk.$round" >> "$work/refresh"
  [ -s "$work/switch.$round" ] || { echo "the scene walk printed no timings (round $round)" >&2; exit 1; }
done
refresh_ms=$(median < "$work/refresh")
# Per scene the median of the three rounds (the last MainMenu line is the return to the menu).
paste "$work/switch.1" "$work/switch.2" "$work/switch.3" | awk -v goal="$goal_switch_ms" -v refresh="$refresh_ms" '
  function med(a, b, c) { return a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b)) }
  { s = med($2, $5, $8); f = med($3, $6, $9); n++; name[n] = $1; sw[n] = s; ff[n] = f }
  END {
    over = 0; missed = 0
    for (i = 1; i <= n; i++) {
      printf "  %-10s switch %6.1f ms (%.2fx)  its first frame %5.1f ms\n", name[i], sw[i], sw[i] / goal, ff[i]
      if (sw[i] > goal) over++
      if (sw[i] > 1.5 * refresh) missed++
      if (sw[i] > worst) { worst = sw[i]; worstName = name[i] }
      for (j = i; j > 1 && sorted[j - 1] > sw[i]; j--) sorted[j] = sorted[j - 1]
      sorted[j] = sw[i]
    }
    printf "scene switches, request to first present: %d scenes, median %.1f ms (%.2fx), worst %.1f ms %s (%.2fx); %d over %.1f ms (goal every switch within one frame, %.1f ms)\n",
           n, sorted[int((n + 1) / 2)], sorted[int((n + 1) / 2)] / goal, worst, worstName, worst / goal, over, goal, goal
    printf "scene switches that missed the first refresh after their request: %d of %d (the display took a frame every %.1f ms between switches)\n",
           missed, n, refresh
  }'

# ---- CPU on the main menu at rest
idle=()
for _ in 1 2 3; do
  "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 3   # the menu is up and its tune is made
  t0=$(awk '{ print $14 + $15 }' "/proc/$pid/stat"); s0=$(date +%s%N)
  sleep 10
  t1=$(awk '{ print $14 + $15 }' "/proc/$pid/stat"); s1=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  idle+=("$(awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v ns="$((s1 - s0))" 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }')")
done
idle_p=$(printf '%s\n' "${idle[@]}" | median)
echo "CPU on the main menu at rest: $idle_p % of a core ($(ratio "$idle_p" "$goal_idle_percent") of the goal of at most $goal_idle_percent %)"

# ---- playscripts, game time over wall time
if [ -f scripts/measure_playscripts.sh ]; then
  bash scripts/measure_playscripts.sh "$program" 3
else
  echo "playscripts: scripts/measure_playscripts.sh is not in this tree yet"
fi
