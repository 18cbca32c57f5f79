#!/usr/bin/env bash
# Both programs start from the program folder and read keycode.ini there; the
# resident tool ends with -1 when the file is missing.
# Usage: startup_test.sh DIST_DIR
set -u
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$dist" && wine quillboard.exe); code=$?
[ "$code" -eq 0 ] || fail "quillboard.exe in the program folder ended with $code"

# The editor finds its folder from its own path, wherever it is started.
(cd "$work" && wine "$(winepath -w "$dist/qbdedit.exe")"); code=$?
[ "$code" -eq 0 ] || fail "qbdedit.exe started elsewhere ended with $code"

cp "$dist"/*.exe "$dist"/*.dll "$work"/
(cd "$work" && wine quillboard.exe); code=$?
[ "$code" -eq 255 ] || fail "quillboard.exe without keycode.ini ended with $code, not -1"
echo "startup: ok"
