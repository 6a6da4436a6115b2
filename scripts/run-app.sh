#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it; arguments go to the app (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target avatar-maker
exec "$root/build/src/avatar-maker" "$@"
