#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's source packages, each once per Debian version
# and build flags, into the user's cache folder (${XDG_CACHE_HOME:-~/.cache}/emberfrost/web/).
#   bash tools/web/libs.sh WORK_FOLDER
# Writes WORK_FOLDER/prefixes.txt: one -DWEBLIB_<name>_PREFIX=<cached folder> per library, for
# configuring the game. Only missing libraries are fetched (apt-get source) and built, together
# in one parallel build; what is cached is only read.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mkdir -p "$1" && cd "$1" && pwd)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/emberfrost/web"
jobs="${EMBERFROST_JOBS:-$(nproc)}"

# name, Debian source package, version: the source of the installed desktop package (the same
# library version on both targets), or a pinned one.
libraries=(
  "zlib zlib =1:1.2.13.dfsg-1" # the main suite's: the security suite's newer source is not served
  "stb libstb libstb-dev"
  "sdl2 libsdl2 libsdl2-dev"
  "sdl2_image libsdl2-image libsdl2-image-dev"
  "box2d box2d libbox2d-dev"
  "imgui imgui libimgui-dev"
)
# Part of every library's key: a change of any of these rebuilds it.
flags="-O2 -DNDEBUG"
toolchain="$(emcc --version | head -n1)"

source_version() { # package-or-=version -> Debian source version
  case "$1" in
    =*) echo "${1#=}" ;;
    *) dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null ||
       { echo "tools/web/libs.sh: $1 is not installed (tools/install-deps.sh installs it)" >&2; exit 1; } ;;
  esac
}

key_of() { # name version -> short hash of everything that shapes the built library
  local recipe=("$here/libs/CMakeLists.txt" "$here/libs/$1.cmake")
  [ -d "$here/libs/$1" ] && recipe+=("$here/libs/$1"/*)
  { echo "$2|$flags|$toolchain"; cat "${recipe[@]}"; } | sha256sum | cut -c1-12
}

fetch() { # package version: downloads once into the cache, unpacks under $work/src
  local package="$1" version="$2" upstream="${2#*:}"
  local store="$cache/sources/${package}_${upstream}"
  local unpacked="$work/src/${package}-${upstream}"
  if [ ! -f "$store/.complete" ]; then
    rm -rf "$store" && mkdir -p "$store"
    (cd "$store" && apt-get source -qq --download-only "$package=$version" >"$work/fetch-$package.log" 2>&1) || {
      cat "$work/fetch-$package.log" >&2
      echo "tools/web/libs.sh: apt-get source $package=$version failed (is there a deb-src entry?)" >&2
      exit 1
    }
    touch "$store/.complete"
  fi
  if [ ! -d "$unpacked" ]; then
    rm -rf "$unpacked.tmp" && mkdir -p "$work/src"
    dpkg-source -x "$store"/*.dsc "$unpacked.tmp" >"$work/unpack-$package.log" 2>&1 ||
      { cat "$work/unpack-$package.log" >&2; exit 1; }
    mv "$unpacked.tmp" "$unpacked"
  fi
}

defines=()
building=()
pids=()
for entry in "${libraries[@]}"; do
  read -r name package from <<<"$entry"
  version="$(source_version "$from")"
  folder="$cache/libs/$name-${version//:/_}-$(key_of "$name" "$version")"
  if [ -f "$folder/.built" ]; then
    defines+=("-DWEBLIB_${name}_PREFIX=$folder")
  else
    # Installed beside its final place and moved there whole once built.
    defines+=("-DWEBLIB_${name}_PREFIX=$folder.part" "-DWEBLIB_${name}_SOURCE=$work/src/${package}-${version#*:}")
    building+=("$folder")
    fetch "$package" "$version" &
    pids+=($!)
  fi
  printf -- '-DWEBLIB_%s_PREFIX=%s\n' "$name" "$folder"
done >"$work/prefixes.txt.new"
for pid in "${pids[@]}"; do wait "$pid"; done

if [ ${#building[@]} -gt 0 ]; then
  echo "Building from Debian's sources: ${building[*]##*/}" >&2
  for f in "${building[@]}"; do rm -rf "$f.part"; done
  emcmake cmake -S "$here/libs" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE= \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "${defines[@]}" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; exit 1; }
  ninja -C "$work/build" -j "$jobs" install >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
  for f in "${building[@]}"; do
    touch "$f.part/.built"
    if [ -d "$f" ]; then rm -rf "$f.part"; else mv "$f.part" "$f"; fi # another build got there first
  done
fi
mv "$work/prefixes.txt.new" "$work/prefixes.txt"
