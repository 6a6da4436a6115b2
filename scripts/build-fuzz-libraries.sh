#!/usr/bin/env bash
# Builds the libraries that read outside data for the app (libspng, libjpeg-turbo, pugixml) from Debian's
# source packages, at the versions installed, with the sanitizers and the coverage that guides libFuzzer,
# into PREFIX. Debian's own builds leave the fuzzers blind inside them. A fuzz build finds them with
# -DCMAKE_PREFIX_PATH=PREFIX. Quick when PREFIX already holds the same versions. The sources come through
# apt from the deb-src lines of the machine's package sources; with none, it fails and builds nothing.
# Usage: scripts/build-fuzz-libraries.sh PREFIX
set -euo pipefail
prefix="$(mkdir -p "$1" && cd "$1" && pwd)"
work="$prefix/work"
# As the app's sanitizer build, but without the pointer-overflow check, which makes the JPEG Huffman
# encoder take more than a minute to compile.
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
flags+=" -fno-sanitize=pointer-overflow"

# Source package, installed binary package that names its version.
libraries=("libspng libspng0" "libjpeg-turbo libturbojpeg0" "pugixml libpugixml1v5")
versions=""
for library in "${libraries[@]}"; do
    set -- $library
    versions+="$1=$(dpkg-query -W -f='${source:Version}' "$2") "
done
if [ "$(cat "$prefix/versions" 2>/dev/null)" = "$versions" ]; then
    exit 0
fi
rm -rf "$work" "$prefix/lib" "$prefix/include" "$prefix/share"
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial"

# Only the source lines that the machine's package sources hold: without them there is nothing to fetch
# from, and the caller goes on with the installed libraries.
for sources in /etc/apt/sources.list.d/*.sources; do
    if [ -e "$sources" ] && grep -qE '^Types:.*\bdeb-src\b' "$sources"; then
        cp "$sources" "$work/sources.list.d/"
    fi
done
lines="$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | grep '^deb-src ' || true)"
[ -n "$lines" ] && echo "$lines" >"$work/sources.list.d/sources.list"
if ! compgen -G "$work/sources.list.d/*" >/dev/null; then
    rm -rf "$work"
    echo "No source lines (deb-src) in the machine's package sources: the libraries cannot be fetched" >&2
    exit 1
fi
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources.list.d"
             -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -qq update
(cd "$work" && apt-get "${apt_options[@]}" -qq --only-source source ${versions} >/dev/null)

# Configures and builds the source package in FOLDER with the options that follow.
build() {
    local folder="$1"
    shift
    cmake -S "$folder" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang-14 \
          -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
          -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" --no-warn-unused-cli "$@" >/dev/null
}
spng="$(echo "$work"/libspng-*)"
# Without the filters' SIMD code, as Debian builds it; its pkg-config file under the name Debian's gives it.
build "$spng" -DSPNG_SHARED=ON -DSPNG_STATIC=OFF -DENABLE_OPT=OFF -DBUILD_EXAMPLES=OFF
cmake --build "$spng/build" >/dev/null && cmake --install "$spng/build" >/dev/null
mv "$prefix/lib/pkgconfig/libspng.pc" "$prefix/lib/pkgconfig/spng.pc"
pugixml="$(echo "$work"/pugixml-*)"
build "$pugixml" -DBUILD_SHARED_LIBS=ON -DPUGIXML_BUILD_TESTS=OFF
cmake --build "$pugixml/build" >/dev/null && cmake --install "$pugixml/build" >/dev/null
# Only the TurboJPEG library, which is all the app calls, and without SIMD, so that every decoding step
# is C code that the coverage sees; its install rules want the tools too, so it is copied by hand.
jpeg="$(echo "$work"/libjpeg-turbo-*)"
build "$jpeg" -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_SIMD=OFF
cmake --build "$jpeg/build" --target turbojpeg >/dev/null
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
cp -P "$jpeg"/build/libturbojpeg.so* "$prefix/lib/"
cp "$jpeg/turbojpeg.h" "$prefix/include/"
cp "$jpeg/build/pkgscripts/libturbojpeg.pc" "$prefix/lib/pkgconfig/"
rm -rf "$work"
echo "$versions" >"$prefix/versions"
echo "Instrumented libraries built into $prefix: $versions"
