#!/usr/bin/env bash
# The resident tool reads keycode.ini from the folder it is started in and
# ends with -1 when the file is missing. (The normal runs of both programs
# are end-to-end scenarios.)
# Usage: startup_test.sh DIST_DIR
set -u
dist=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$dist"/*.exe "$dist"/*.dll "$work"/
(cd "$work" && wine quillboard.exe); code=$?
[ "$code" -eq 255 ] || fail "quillboard.exe without keycode.ini ended with $code, not -1"
echo "startup: ok"
