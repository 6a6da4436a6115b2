#!/usr/bin/env bash
# Runs the fuzz harnesses (fuzz/NAME) for SECONDS each, every one on its seed corpus and on the corpus
# that its earlier runs grew (kept in the build folder), and prints for each its executions per second,
# edges covered and corpus size. Stops with status 1 when a harness found a crash, a timeout or a leak;
# the input that did it is left in BUILD/fuzz-crashes/NAME/.
#
# Usage: scripts/fuzz.sh [--build DIR] [--jobs N] [SECONDS [NAME...]]
#   --build DIR  a build configured with -DAVATAR_FUZZ=ON whose harnesses are built (the tests' sanitizer
#                build); without it, build-fuzz is configured and built here
#   --jobs N     how many harnesses run at once (default 1)
#   SECONDS      how long each harness runs (default 30); NAME... only these harnesses
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=""
jobs=1
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        *) break ;;
    esac
done
seconds="${1:-30}"
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for folder in "$root"/fuzz/*/; do
        name="$(basename "$folder")"
        if [ "$name" != common ] && compgen -G "$folder*.cpp" >/dev/null; then
            names+=("$name")
        fi
    done
fi

if [ -z "$build" ]; then
    build="$root/build-fuzz"
    libraries="$build/fuzz-libraries"
    if ! "$root/scripts/build-fuzz-libraries.sh" "$libraries"; then
        echo "warning: the fuzzers are blind inside the installed libraries"
        libraries=""
    fi
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAVATAR_SANITIZE=ON -DAVATAR_FUZZ=ON -DAVATAR_GENERATE_ASSETS=OFF \
          ${libraries:+-DCMAKE_PREFIX_PATH="$libraries"} >/dev/null
    cmake --build "$build" --target "${names[@]/%/-fuzzer}"
fi

# Inputs are written thousands of times a second, and the editor harnesses' engines replace files
# durably: in memory that costs nothing.
scratch="$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo /tmp )/avatar-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

run_harness() {
    local name="$1" seeds="$build/fuzz-seeds/$1" corpus="$build/fuzz-corpus/$1" crashes="$build/fuzz-crashes/$1"
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus" "$crashes" "$scratch/$name"
    cp "$root/fuzz/$name/corpus"/* "$seeds/"
    if [ -d "$root/fuzz/$name/regressions" ]; then
        cp "$root/fuzz/$name/regressions"/* "$seeds/"
    fi
    local options=()
    if [ -e "$root/fuzz/$name/options" ]; then
        mapfile -t options < <(sed -e '/^#/d' -e '/^$/d' "$root/fuzz/$name/options")
    fi
    (cd "$root/fuzz" && TMPDIR="$scratch/$name" UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/$name-fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "${options[@]}" "$corpus" "$seeds" \
        >"$build/fuzz-$name.log" 2>&1)
}

pids=()
for name in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "fuzzing $name for $seconds s"
    run_harness "$name" &
    pids+=($!)
done
statuses=()
for pid in "${pids[@]}"; do
    if wait "$pid"; then statuses+=(0); else statuses+=(1); fi
done

failed=0
printf '%-16s %10s %8s %8s  %s\n' harness "execs/s" edges corpus result
for i in "${!names[@]}"; do
    name="${names[$i]}"
    log="$build/fuzz-$name.log"
    last="$(grep -E '(DONE|NEW|REDUCE|pulse|INITED) +cov:' "$log" | tail -1 || true)"
    edges="$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")"
    units="$(sed -n 's/.*corp: \([0-9]*\)\/.*/\1/p' <<<"$last")"
    speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    if [ "${statuses[$i]}" -eq 0 ]; then
        result=ok
    else
        result="FAILED: see $log and $build/fuzz-crashes/$name/"
        failed=1
    fi
    printf '%-16s %10s %8s %8s  %s\n' "$name" "${speed:--}" "${edges:--}" "${units:--}" "$result"
done
if [ "$failed" -ne 0 ]; then
    echo "A harness failed. Run it on the saved input to see why: BUILD/fuzz/NAME-fuzzer FILE. Once mended,"
    echo "keep the input in fuzz/NAME/regressions/, where the tests replay it."
    for i in "${!names[@]}"; do
        [ "${statuses[$i]}" -eq 0 ] || tail -n 40 "$build/fuzz-${names[$i]}.log"
    done
fi
exit "$failed"
