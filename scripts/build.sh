#!/usr/bin/env bash
# Configures and builds one configuration: native, sanitize, win32 or fuzz;
# all of it, or only the given targets. With --progress it tells what it
# compiles, else it is silent but for errors.
# Usage: scripts/build.sh [--progress] CONFIG [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
progress=false
if [ "${1:-}" = --progress ]; then progress=true; shift; fi
config=$1
shift
jobs=$(nproc)
case "$config" in
  native)   args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON) ;;
  win32)    args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake) ;;
  fuzz)     args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
targets=()
for target in "$@"; do targets+=(--target "$target"); done

# cmake's progress lines, shortened to what is made: "[ 42%] engine/panel_file.cpp".
show_progress() {
  sed -u -n -e 's#^\(\[ *[0-9]*%\]\) Building [A-Z]* object \(.*\)/CMakeFiles/[^/]*\.dir/\(.*\)\.[a-z]*$#\1 \2/\3#p' \
    -e 's#^\(\[ *[0-9]*%\]\) Linking [A-Z]* \(static library\|shared library\|executable\) \(.*\)$#\1 linking \3#p' \
    -e 's#^\(\[ *[0-9]*%\]\) \(Assembling .*\)$#\1 \2#p'
}

if $progress && [ ! -f "build/$config/CMakeCache.txt" ]; then echo "configuring build/$config"; fi
cmake -S . -B "build/$config" --no-warn-unused-cli "${args[@]}" >/dev/null
if $progress; then
  cmake --build "build/$config" -j"$jobs" "${targets[@]}" -- --no-print-directory | show_progress
else
  cmake --build "build/$config" -j"$jobs" "${targets[@]}" -- --no-print-directory >/dev/null
fi
