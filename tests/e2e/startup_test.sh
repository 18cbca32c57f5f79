#!/usr/bin/env bash
# The resident tool starts from the program folder and reads keycode.ini there;
# it ends with -1 when the file is missing. The editor, which opens its dialog,
# is started by the end-to-end scenarios.
# Usage: startup_test.sh DIST_DIR
set -u
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$dist" && wine quillboard.exe); code=$?
[ "$code" -eq 0 ] || fail "quillboard.exe in the program folder ended with $code"

cp "$dist"/*.exe "$dist"/*.dll "$work"/
(cd "$work" && wine quillboard.exe); code=$?
[ "$code" -eq 255 ] || fail "quillboard.exe without keycode.ini ended with $code, not -1"
echo "startup: ok"
