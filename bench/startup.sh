#!/usr/bin/env bash
# Start-up time and peak memory of the whole game process, median of several runs.
#   bench/startup.sh [runs] [binary]      (defaults: 7 runs, build/release/reefcafe)
# Headless: `--headless --frames 1`. Windowed: `--frames 1` under an X server that is already
# running (this script starts a private Xvfb when DISPLAY is empty), once with SDL's "disk" audio
# driver (a real device that writes what it plays to a file, so the sounds are made) and once with
# no sound device at all. Wall time is from exec to exit (the first frame is the last one);
# peak resident memory is VmHWM via /usr/bin/time; heap is the malloc heap's high-water mark
# sampled by bench/HeapPeak.c.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs="${1:-7}"
game="${2:-$here/../build/release/reefcafe}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -pthread -o "$work/heappeak.so" "$here/HeapPeak.c"

if [[ -z "${DISPLAY:-}" ]]; then
    for n in $(seq 91 120); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break; done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
    sleep 0.3
fi

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m}'; }

measure() {  # label, env assignments..., -- game arguments...
    local label="$1"; shift
    local envs=()
    while [[ "$1" != "--" ]]; do envs+=("$1"); shift; done
    shift
    : >"$work/ms"; : >"$work/rss"; : >"$work/heap"
    for i in $(seq "$runs"); do
        local data="$work/data$i"; mkdir -p "$data"
        local t0 t1
        t0=$(date +%s%N)
        env "${envs[@]}" /usr/bin/time -v -o "$work/time" "$game" --data-dir "$data" --seed 1 "$@" >/dev/null 2>&1
        t1=$(date +%s%N)
        echo "$(( (t1 - t0) / 1000 ))" | awk '{print $1/1000}' >>"$work/ms"
        awk -F': ' '/Maximum resident set size/ {print $2/1024}' "$work/time" >>"$work/rss"
        env "${envs[@]}" LD_PRELOAD="$work/heappeak.so" HEAP_PEAK_FILE="$work/h" "$game" --data-dir "$data" --seed 1 "$@" >/dev/null 2>&1
        awk '{print $1/1048576}' "$work/h" >>"$work/heap"
    done
    printf '%-34s wall %7s ms   peak RSS %6s MB   peak heap %6s MB   (median of %d)\n' "$label" \
        "$(median <"$work/ms")" "$(median <"$work/rss")" "$(median <"$work/heap")" "$runs"
}

measure "headless" SDL_AUDIODRIVER=disk -- --headless --frames 1
measure "windowed, sound device (disk)" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" -- --frames 1
measure "windowed, no sound device" SDL_AUDIODRIVER=none -- --frames 1
