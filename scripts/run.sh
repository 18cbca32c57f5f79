#!/usr/bin/env bash
# Installs what is missing, builds the Windows program folder and starts the
# resident tool in it under Wine, with the shipped settings and sample panels.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh win32
dist=build/win32/dist
source scripts/wine-env.sh build/win32
qb_prepare_prefix
if [ -z "${DISPLAY:-}" ]; then
  # No desktop here: give the tool a virtual one.
  export DISPLAY=:57
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  sleep 1
  openbox --sm-disable >/dev/null 2>&1 &
  echo "started a virtual display $DISPLAY"
fi
echo "program folder $dist:"
(cd "$dist" && find . -type f | sort | sed 's/^\.\//  /')
echo "starting quillboard.exe"
cd "$dist"
set +e
wine quillboard.exe
code=$?
echo "quillboard.exe ended with exit code $code"
