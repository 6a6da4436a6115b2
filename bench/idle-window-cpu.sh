#!/usr/bin/env bash
# What an editor window at rest costs: starts the app in a window under Xvfb, once with SDL's default
# renderer and once with its software renderer, leaves it alone for 8 s, then prints the CPU share of
# the app's process (all its threads, from /proc) over the next 10 s and the frames it presented in that
# time (from its --frame-stats lines). Targets: at most 2% of one core and no frame presented at rest.
# The 8 s cover the start-up's own changes: as a phone the editor puts the SDK's banner up about 5 s in.
# Options after the binary go to the app, to measure it as another platform or region:
#
# Usage: bench/idle-window-cpu.sh [BINARY [APP OPTIONS...]]    (default: build/src/avatar-maker)
#        bench/idle-window-cpu.sh build/src/avatar-maker --platform android --region US
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
settle=8
window=10

# CPU time of a process so far, in clock ticks: user and system time, fields 14 and 15 of its stat line
# (counted after the command name, which may hold spaces).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# The frames presented so far, from the last stats line.
presented() { awk '/^Frames at/ { count = $(NF - 1) } END { print count + 0 }' "$1"; }

# One measurement with the renderer named by $1; runs inside the X server.
measure() {
    local label="$1" scratch pid ticks0 ticks1 frames0 frames1 start end
    scratch="$(mktemp -d)"
    if [[ "$label" == software ]]; then
        export SDL_RENDER_DRIVER=software
    else
        unset SDL_RENDER_DRIVER
    fi
    "$binary" --data-dir "$scratch/data" --gallery-dir "$scratch/gallery" --seed 1 --frame-stats "${app_options[@]}" \
        >"$scratch/out.txt" 2>&1 &
    pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$label: the app stopped early:" >&2
        cat "$scratch/out.txt" >&2
        return 1
    fi
    ticks0="$(cpu_ticks "$pid")"
    frames0="$(presented "$scratch/out.txt")"
    start="$(date +%s.%N)"
    sleep "$window"
    ticks1="$(cpu_ticks "$pid")"
    frames1="$(presented "$scratch/out.txt")"
    end="$(date +%s.%N)"
    kill -TERM "$pid"
    wait "$pid" || true
    awk -v label="$label" -v ticks="$((ticks1 - ticks0))" -v hz="$(getconf CLK_TCK)" -v start="$start" \
        -v end="$end" -v frames="$((frames1 - frames0))" 'BEGIN {
            seconds = end - start
            share = 100 * ticks / hz / seconds
            printf "%-9s %6.2f%% of one core over %.1f s, %d frames presented (%.2f per second); target <= 2%% and 0: %s\n",
                label, share, seconds, frames, frames / seconds, (share <= 2 && frames == 0) ? "met" : "missed"
        }'
    rm -rf "$scratch"
}

if [[ "${1:-}" == --inside ]]; then
    binary="$2"
    app_options=("${@:3}")
    echo "After ${settle} s at rest, over ${window} s${app_options[*]:+, with ${app_options[*]}}:"
    measure default
    measure software
    exit 0
fi

binary="$(realpath "${1:-$root/build/src/avatar-maker}")"
exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" --inside "$binary" "${@:2}"
