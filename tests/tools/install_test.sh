#!/usr/bin/env bash
# Installs the built game into a fresh prefix and starts the installed copy from another working
# folder: it must find its data beside itself and win a recorded level, and, after three losses,
# play that level's shipped solution to its win without storing progress. Then makes the Debian
# package and checks that it carries the desktop entry, the icon, the metadata and the solutions.
#   install_test.sh BUILD_DIR REPLAY WATCH_SCRIPT
set -euo pipefail
build=$1
replay=$2
watch=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=org.emberfrost.Emberfrost

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
mkdir elsewhere && cd elsewhere
"$work/prefix/bin/emberfrost" --headless --script "$replay" --data-dir "$work/data" --dump-state state.json \
    >/dev/null 2>&1 || { echo "the installed game did not win $(basename "$replay")"; exit 1; }
grep -qF "assets: $work/prefix/share/emberfrost" state.json || {
    echo "the installed game did not use its installed data"; exit 1; }
"$work/prefix/bin/emberfrost" --headless --script "$watch" --data-dir "$work/watch-data" --dump-state watched.json \
    >/dev/null 2>&1 || { echo "the installed game's solution did not win"; exit 1; }
grep -qF "watching the solution of" watched.json || { echo "the installed game did not play its solution"; exit 1; }
grep -qF '"prefs": {}' watched.json || { echo "watching the solution stored something"; exit 1; }

for f in "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app.svg" "share/emberfrost/scenes/scenes.json" \
         "share/emberfrost/solutions/$(basename "$replay")"; do
    [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$work/prefix/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$work/prefix/share/metainfo/$app.metainfo.xml" >/dev/null || {
    appstreamcli validate --no-net --pedantic "$work/prefix/share/metainfo/$app.metainfo.xml"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for f in "./usr/bin/emberfrost" "./usr/share/applications/$app.desktop" "./usr/share/metainfo/$app.metainfo.xml" \
         "./usr/share/icons/hicolor/scalable/apps/$app.svg" "./usr/share/emberfrost/scenes/scenes.json" \
         "./usr/share/emberfrost/solutions/$(basename "$replay")"; do
    grep -qF " $f" <<<"$contents" || { echo "the package lacks $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "the package does not depend on SDL"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libcurl4 || { echo "the package does not depend on libcurl, which it opens at run time"; exit 1; }
if dpkg-deb -f "$deb" Depends | grep -q libsdl2-ttf; then echo "the package depends on SDL2_ttf, which the game does not use"; exit 1; fi
echo "installed game and package are whole"
