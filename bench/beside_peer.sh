#!/usr/bin/env bash
# Runs the "door scene stress" workload of keyhole_stress beside its peer program (LÖVE, from
# Debian's `love` package; not part of CI) in one session: three rounds, each running the four
# programs in turn (ours and the peer, without and with drawing), then the medians and ratios of
# ms/frame and peak RSS, and whether the check lines agree.
#
#   bench/beside_peer.sh [BUILD_DIR]      (default build/dev, a RelWithDebInfo build)
#
# Everything runs on one virtual display of 720 x 1200 (Xvfb; OpenGL is llvmpipe there).
# KH_PEER_DIR points at another copy of the peer program; KH_BESIDE_ROUNDS changes the rounds.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/dev}"
ours="$(cd "$build" && pwd)/bench/keyhole_stress"
peer="${KH_PEER_DIR:-/work/shared/peers/workload-love}"
rounds="${KH_BESIDE_ROUNDS:-3}"

[[ -x "$ours" ]] || { echo "beside_peer: no $ours (build with -DKH_BENCH=ON)" >&2; exit 2; }
command -v love >/dev/null || { echo "beside_peer: no love (apt-get install love)" >&2; exit 2; }
[[ -f "$peer/main.lua" ]] || { echo "beside_peer: no peer program in $peer" >&2; exit 2; }

if [[ -z "${KH_BESIDE_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 720x1200x24" env KH_BESIDE_DISPLAY=1 bash "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME CMD...: one timed run; keeps its ms/frame, peak RSS (KB) and check line.
run() {
    local name="$1"
    shift
    if ! /usr/bin/time -v -o "$work/time" "$@" >"$work/out" 2>"$work/err"; then
        echo "beside_peer: $name failed:" >&2
        cat "$work/out" "$work/err" >&2
        exit 1
    fi
    sed -n 's/.*ms_per_frame=\([0-9.]*\).*/\1/p' "$work/out" >>"$work/$name.ms"
    sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$work/time" >>"$work/$name.rss"
    grep '^check:' "$work/err" | tail -1 >"$work/$name.check"
    grep -o 'overlaps=[0-9]*' "$work/out" >"$work/$name.overlaps"
}

echo "load before: $(uptime)"
for ((r = 1; r <= rounds; ++r)); do
    run ours_logic "$ours" --nodraw
    run peer_logic love "$peer" --nodraw
    run ours_draw "$ours"
    run peer_draw love "$peer"
done
echo "load after:  $(uptime)"

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }
# The numbers both programs must agree on.
checks() { grep -o -E '(tweens_started|query_hits|top_sum|pos_sum)=[-0-9.]*' "$1" | tr '\n' ' '; }

echo
printf '%-28s %12s %12s %8s\n' "medians of $rounds" "keyhole" "peer" "ratio"
for part in logic draw; do
    label="ms/frame, no drawing"
    [[ $part == draw ]] && label="ms/frame, drawing"
    o="$(median "$work/ours_$part.ms")" p="$(median "$work/peer_$part.ms")"
    printf '%-28s %12s %12s %8s\n' "$label" "$o" "$p" "$(ratio "$o" "$p")"
done
for part in logic draw; do
    label="peak RSS MB, no drawing"
    [[ $part == draw ]] && label="peak RSS MB, drawing"
    o="$(median "$work/ours_$part.rss")" p="$(median "$work/peer_$part.rss")"
    printf '%-28s %12s %12s %8s\n' "$label" "$(awk -v k="$o" 'BEGIN { printf "%.1f", k / 1024 }')" \
        "$(awk -v k="$p" 'BEGIN { printf "%.1f", k / 1024 }')" "$(ratio "$o" "$p")"
done

echo
status=0
for part in logic draw; do
    echo "keyhole $part: $(cat "$work/ours_$part.check") $(cat "$work/ours_$part.overlaps")"
    echo "peer    $part: $(cat "$work/peer_$part.check") $(cat "$work/peer_$part.overlaps")"
    if [[ "$(checks "$work/ours_$part.check")" == "$(checks "$work/peer_$part.check")" ]]; then
        echo "check numbers ($part): match"
    else
        echo "check numbers ($part): DIFFER"
        status=1
    fi
done
exit $status
