#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Linux machine with Debian's
# MinGW-w64, into build-windows/: SDL2 and libpng from Debian's own source
# packages (their versions pinned below, patched by Debian's patches only),
# zlib from Debian's MinGW package, the game without videos, and from them
# build-windows/quorvane-windows-x64.zip and build-windows/quorvane-setup.exe
# (an NSIS installer). The picture tools run under Wine, in the build's own
# Wine prefix (build-windows/wine). What was built is kept: a second run
# builds only what changed.
# Usage: tools/build-windows.sh [--no-install]
#   --no-install install nothing: the packages are there already
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-windows
install=yes
case "${1:-}" in
  '') ;;
  --no-install) install=no ;;
  *) echo "build-windows.sh: unknown option $1" >&2; exit 2 ;;
esac
jobs=${QUORVANE_JOBS:-$(nproc)}
[ "$install" = yes ] && "$root/tools/install-deps.sh" game windows

# The source packages, from Debian 12's main archive.
sdl_source=libsdl2 sdl_version=2.26.5+dfsg-1
png_source=libpng1.6 png_version=1.6.39-2+deb12u5
toolchain=$root/cmake/mingw-w64-x86_64.cmake
mingw=/usr/x86_64-w64-mingw32
mkdir -p "$out"

# The mirror this machine takes Debian 12 from (its apt sources), for a
# private apt folder of source lists: the machine's apt set-up is not touched.
debian_mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # deb822 entries: the URIs of the entry whose suites include bookworm.
    awk 'BEGIN { RS = ""; FS = "\n" }
         / bookworm( |\n|$)/ && /Suites:/ {
           for (i = 1; i <= NF; i++) if ($i ~ /^URIs:/) { split($i, w, " "); print w[2]; exit }
         }' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) bookworm .*/\2/p' "$file"
  done
  echo http://deb.debian.org/debian
}

apt_dir=$out/apt
apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
  -o APT::Sandbox::User="$(id -un)")
apt_updated=no
# Unpacks the source package at the version into build-windows/sources/,
# applying Debian's patches (dpkg-source does), once.
unpack_source() {
  local package=$1 version=$2 folder=$out/sources/$1_$2
  [ -f "$folder/.unpacked" ] && return
  if [ "$apt_updated" = no ]; then
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
      "$(debian_mirror | head -n 1) bookworm main" >"$apt_dir/sources.list"
    apt-get "${apt_options[@]}" -q update
    apt_updated=yes
  fi
  rm -rf "$folder" "$out/sources/download"
  mkdir -p "$out/sources/download"
  (cd "$out/sources/download" && apt-get "${apt_options[@]}" -q source "$package=$version")
  mv "$out/sources/download/$(cd "$out/sources/download" && ls -d "$package"-*/)" "$folder"
  rm -rf "$out/sources/download"
  touch "$folder/.unpacked"
}

# SDL2 and libpng as static libraries in build-windows/libs, built again only
# when a version or the toolchain changes.
libs=$out/libs
libs_stamp="$sdl_source=$sdl_version $png_source=$png_version $(sha256sum "$toolchain" | cut -c1-16)"
if [ "$(cat "$libs/.built" 2>/dev/null)" != "$libs_stamp" ]; then
  unpack_source "$sdl_source" "$sdl_version"
  unpack_source "$png_source" "$png_version"
  rm -rf "$libs" "$out/libs-build"
  common=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$libs")
  cmake -S "$out/sources/${sdl_source}_$sdl_version" -B "$out/libs-build/sdl2" "${common[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake --build "$out/libs-build/sdl2" -j"$jobs"
  cmake --install "$out/libs-build/sdl2"
  cmake -S "$out/sources/${png_source}_$png_version" -B "$out/libs-build/png" "${common[@]}" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$mingw/lib/libz.a" -DZLIB_INCLUDE_DIR="$mingw/include"
  cmake --build "$out/libs-build/png" -j"$jobs"
  cmake --install "$out/libs-build/png"
  echo "$libs_stamp" >"$libs/.built"
  rm -rf "$out/libs-build"
fi

# The game, optimised as the Linux build is (and stripped for the zip); its
# picture tools run under Wine in the build's prefix.
export WINEPREFIX=$out/wine
"$root/tools/windows/wine-prefix.sh"
cmake -S "$root" -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_FIND_ROOT_PATH="$libs" -DQUORVANE_VIDEO=OFF -DQUORVANE_TESTS=OFF
cmake --build "$out/game" -j"$jobs"

# What the zip and the installer hold, in build-windows/quorvane/.
stage=$out/quorvane
rm -rf "$stage"
mkdir -p "$stage/licences"
x86_64-w64-mingw32-strip -o "$stage/quorvane.exe" "$out/game/game/quorvane.exe"
for picture in main player bang evilbomb bullet; do
  cp "$out/game/game/$picture.gif" "$stage/"
done
# Text files with Windows line ends, for every editor there.
crlf() { sed 's/\r$//; s/$/\r/'; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/game/CMakeCache.txt")
sed "s/@VERSION@/$version/" "$root/tools/windows/README.txt" | crlf >"$stage/README.txt"
crlf <"$root/debian/copyright" >"$stage/licences/quorvane.txt"
for source in "${sdl_source}_$sdl_version" "${png_source}_$png_version"; do
  crlf <"$out/sources/$source/debian/copyright" >"$stage/licences/${source%%_*}.txt"
done
# What MinGW-w64 links into the program: zlib, its C runtime and thread
# library, GCC's runtime libraries.
for package in libz-mingw-w64-dev mingw-w64-x86-64-dev gcc-mingw-w64-base; do
  crlf <"/usr/share/doc/$package/copyright" >"$stage/licences/$package.txt"
done

rm -f "$out/quorvane-windows-x64.zip"
(cd "$out" && zip -q -X -r quorvane-windows-x64.zip quorvane)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
  -DICON="$out/game/icon/quorvane.ico" -DOUTFILE="$out/quorvane-setup.exe" \
  "$root/tools/windows/installer.nsi"
echo "build-windows.sh: $out/quorvane-windows-x64.zip and $out/quorvane-setup.exe"
