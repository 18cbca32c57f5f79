#!/usr/bin/env bash
# Both programs read keycode.ini from the folder they take as their program
# folder; the resident tool ends with -1 when the file is missing. (Its
# normal run is an end-to-end scenario.)
# Usage: startup_test.sh DIST_DIR
set -u
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The editor finds its folder from its own path, wherever it is started.
(cd "$work" && wine "$(winepath -w "$dist/qbdedit.exe")"); code=$?
[ "$code" -eq 0 ] || fail "qbdedit.exe started elsewhere ended with $code"

cp "$dist"/*.exe "$dist"/*.dll "$work"/
(cd "$work" && wine quillboard.exe); code=$?
[ "$code" -eq 255 ] || fail "quillboard.exe without keycode.ini ended with $code, not -1"
echo "startup: ok"
