#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the asset generator need.
# Quiet and quick when everything is already there; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential clang-14 libclang-rt-14-dev cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libharfbuzz-dev libfribidi-dev libglib2.0-dev dbus-daemon
  libpugixml-dev nlohmann-json3-dev libspng-dev zlib1g-dev libturbojpeg0-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-pil python3-fonttools librsvg2-bin
  fonts-noto-core fonts-noto-cjk
  xvfb xauth iproute2
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
