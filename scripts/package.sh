#!/usr/bin/env bash
# Builds the release deliverables and writes the package a user downloads,
# OUTPUT_DIR/quillboard-VERSION-win32.zip: the program folder as the run
# command prepares it (the four programs, keycode.ini, the settings files and
# the panels as shipped), the user guide in Japanese (readme.txt, code page
# 932 with CR LF) and the licence (license.txt). The version is project()'s.
# One commit gives the same bytes every time: the programs carry no link
# time, and the archive holds its entries sorted, all with the commit's time,
# fixed permissions and no extra attributes.
# Usage: scripts/package.sh [OUTPUT_DIR]   (default build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=${1:-build/package}
mkdir -p "$out"
out=$(cd "$out" && pwd)

scripts/install-deps.sh
scripts/build.sh win32 dist
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win32/CMakeCache.txt)
[ -n "$version" ] || { echo "package: no version in build/win32/CMakeCache.txt" >&2; exit 1; }
zip=$out/quillboard-$version-win32.zip

# The shipped files from the tree, not those of build/win32/dist, where the
# user's runs save their settings.
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage"
cp build/win32/dist/quillboard.exe build/win32/dist/qbdedit.exe build/win32/dist/qbddll.dll \
  build/win32/dist/qbedll.dll "$stage"/
cp -r data/. "$stage"/
sed "s/@VERSION@/$version/" docs/user-guide.txt | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$stage/readme.txt"
sed 's/$/\r/' LICENSE >"$stage/license.txt"

stamp=$(git -C "$repo" log -1 --format=@%ct 2>/dev/null || echo @0)
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} + -exec touch -d "$stamp" {} +
rm -f "$zip"
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip" -@)
rm -rf "$stage"
echo "package: $zip"
