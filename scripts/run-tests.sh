#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal GCC build with warnings as
# errors, and in an AddressSanitizer + UndefinedBehaviorSanitizer build with clang (the compiler of every
# phone toolchain) that reuses the normal build's generated resources and also compiles every header on its
# own, with only what its layer's dependants see. In between, the app alone is built by GCC as released
# (-O3) with warnings as errors, since the optimiser warns about code that the normal build compiles quietly.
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

echo "== clang sanitizer build"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_BUILD_TYPE=Debug -DAVATAR_WERROR=ON -DAVATAR_SANITIZE=ON -DCMAKE_VERIFY_INTERFACE_HEADER_SETS=ON \
      -DAVATAR_GENERATE_ASSETS=OFF -DAVATAR_ASSETS_DIR="$root/build/assets" >/dev/null
cmake --build "$root/build-sanitize" --target all all_verify_interface_header_sets
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
echo "== all tests passed"
