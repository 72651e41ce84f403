#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game needs.
# Safe to run again: it only asks apt for what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev
  libbox2d-dev libimgui-dev libstb-dev libglm-dev nlohmann-json3-dev libcli11-dev
  libcurl4-openssl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sox
  appstream desktop-file-utils dpkg-dev
  # the Java bridge: jni.h, javac for its Java side, and the Java VM its tests run in
  openjdk-17-jdk-headless
  # the instrumented build of the sanitizer tests and the fuzzers (tools/sanitized-build.sh): clang
  # with its sanitizer and libFuzzer runtimes
  clang libclang-rt-14-dev
  # the browser build (tools/web/): the compiler, the build tool and the browser its test plays
  # in (dpkg-dev above also unpacks the source packages of its libraries)
  emscripten ninja-build chromium python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# The browser build compiles its libraries from Debian's source packages (apt-get source), which
# needs a deb-src entry for each Debian archive that packages come from.
src_list=/etc/apt/sources.list.d/emberfrost-deb-src.list
update=0
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  options=""
  [ -f "$keyring" ] && options="[signed-by=$keyring] "
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u |
    grep '/debian' | sed "s|^|deb-src $options|" | $sudo tee "$src_list" >/dev/null
  echo "Added the Debian source archives to $src_list"
  update=1
fi

[ ${#missing[@]} -eq 0 ] && [ "$update" = 0 ] && exit 0
$sudo apt-get update
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
