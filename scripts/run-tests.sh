#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal GCC build with warnings as
# errors, and in an AddressSanitizer + UndefinedBehaviorSanitizer build with clang (the compiler of every
# phone toolchain) that reuses the normal build's generated resources and also compiles every header on its
# own, with only what its layer's dependants see. In between, the app alone is built by GCC as released
# (-O3) with warnings as errors, since the optimiser warns about code that the normal build compiles quietly.
# The sanitizer build also makes the fuzz harnesses libFuzzer programs, on instrumented builds of the
# libraries that read images and XML, and at the end each harness fuzzes for 30 s.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install-deps.sh"

echo "== normal build"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAVATAR_WERROR=ON >/dev/null
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== release build of the app"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAVATAR_WERROR=ON \
      -DAVATAR_GENERATE_ASSETS=OFF -DAVATAR_ASSETS_DIR="$root/build/assets" >/dev/null
cmake --build "$root/build-release" --target avatar-maker

echo "== clang sanitizer build, with the fuzz harnesses"
libraries="$root/build-sanitize/fuzz-libraries"
if ! "$root/scripts/build-fuzz-libraries.sh" "$libraries"; then
    echo "warning: the fuzzers are blind inside the installed libraries"
    libraries=""
fi
# The libraries' paths are cached at the first configuration: a build made before them starts afresh.
if ! grep -qs "fuzz-libraries" "$root/build-sanitize/CMakeCache.txt"; then
    rm -f "$root/build-sanitize/CMakeCache.txt"
fi
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_BUILD_TYPE=Debug -DAVATAR_WERROR=ON -DAVATAR_SANITIZE=ON -DCMAKE_VERIFY_INTERFACE_HEADER_SETS=ON \
      -DAVATAR_FUZZ=ON ${libraries:+-DCMAKE_PREFIX_PATH="$libraries"} \
      -DAVATAR_GENERATE_ASSETS=OFF -DAVATAR_ASSETS_DIR="$root/build/assets" >/dev/null
cmake --build "$root/build-sanitize" --target all all_verify_interface_header_sets
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

echo "== fuzzing"
"$root/scripts/fuzz.sh" --build "$root/build-sanitize" --jobs "$(( jobs < 4 ? jobs : 4 ))" 30
echo "== all tests passed"
