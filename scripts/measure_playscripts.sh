#!/usr/bin/env bash
# How much faster than real time the levels' solving playscripts run: every
# game/levels/LevelNNN/LevelNNN.play through `keyhole --play`, one after another, game time
# (frames x 1/60 s, as each run reports on standard error) over the wall time of the runs,
# three rounds and their median, against the goal of 300 times real time. Each run is timed
# from just before it starts to just after it ends (bash's EPOCHREALTIME), and its report is
# read with bash alone: a sed and a tail per run cost some 6 ms, a sixth of a run.
#   scripts/measure_playscripts.sh [PROGRAM] [ROUNDS]    default build/dev/keyhole, 3 rounds
# Use a RelWithDebInfo or Release build; the machine should otherwise be quiet.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/dev/keyhole}
rounds=${2:-3}
goal=300
[ -x "$program" ] || { echo "no program $program (build it first)" >&2; exit 2; }
scripts=(game/levels/Level[0-9][0-9][0-9]/Level[0-9][0-9][0-9].play)
err=$(mktemp)
trap 'rm -f "$err"' EXIT

ratios=()
for ((round = 1; round <= rounds; round++)); do
  frames=0
  wall_us=0
  for script in "${scripts[@]}"; do
    t0=$EPOCHREALTIME
    if ! "$program" --play "$script" >/dev/null 2>"$err"; then
      echo "$script failed:" >&2
      cat "$err" >&2
      exit 1
    fi
    t1=$EPOCHREALTIME
    wall_us=$((wall_us + 10#${t1/[.,]/} - 10#${t0/[.,]/}))
    n=""
    while IFS= read -r line; do
      [[ $line =~ ^playscript:\ ([0-9]+)\ frames ]] && n=${BASH_REMATCH[1]}
    done <"$err"
    [ -n "$n" ] || { echo "$script: the program did not say how many frames it ran" >&2; exit 1; }
    frames=$((frames + n))
  done
  wall_ns=$((wall_us * 1000))
  ratio=$(awk -v f="$frames" -v w="$wall_ns" 'BEGIN { printf "%.1f", (f / 60) / (w / 1e9) }')
  ratios+=("$ratio")
  awk -v r="$round" -v n="${#scripts[@]}" -v f="$frames" -v w="$wall_ns" -v x="$ratio" 'BEGIN {
    printf "round %d: %d playscripts, %d frames = %.1f s of game time in %.2f s of wall time: %sx\n",
           r, n, f, f / 60, w / 1e9, x }'
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
awk -v m="$median" -v g="$goal" 'BEGIN {
  printf "median game time / wall time: %sx; goal %dx; ratio to the goal %.2f\n", m, g, m / g }'
