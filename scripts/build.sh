#!/usr/bin/env bash
# Configures and builds one configuration: native, sanitize, win32 or fuzz.
# Usage: scripts/build.sh CONFIG
set -euo pipefail
cd "$(dirname "$0")/.."
config=$1
jobs=$(nproc)
case "$config" in
  native)   args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON) ;;
  win32)    args=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake) ;;
  fuzz)     args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
cmake -S . -B "build/$config" "${args[@]}" >/dev/null
cmake --build "build/$config" -j"$jobs" -- --no-print-directory >/dev/null
