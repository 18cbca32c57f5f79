#!/usr/bin/env bash
# The tool as built imports none of the libraries it looks up at first use:
# an imported library is loaded before WinMain, and these serve only what
# comes after the first panel is painted (the tray icon, the session notices,
# the timer period and sounds), the settings dialog, or a texture picture,
# which most panels have none of.
# Usage: tool_imports_test.sh OBJDUMP PROGRAM
set -u
objdump=$1 program=$2
imports=$("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p' | tr 'A-Z' 'a-z')
grep -qx 'kernel32.dll' <<<"$imports" || { echo "FAIL no import table read from $program"; exit 1; }
status=0
for library in shell32.dll wtsapi32.dll winmm.dll comctl32.dll comdlg32.dll ole32.dll shlwapi.dll windowscodecs.dll; do
  if grep -qx "$library" <<<"$imports"; then
    echo "FAIL $program imports $library"
    status=1
  else
    echo "ok $program does not import $library"
  fi
done
exit $status
