#!/usr/bin/env bash
# The hook library as built holds no section that every process loading it
# would share: such data can be written by any program on the desktop.
# Usage: hook_library_sections_test.sh OBJDUMP LIBRARY
set -u
objdump=$1 library=$2
table=$("$objdump" -h "$library") || { echo "FAIL cannot read the section table of $library"; exit 1; }
grep -q '^ *[0-9]* \.text ' <<<"$table" || { echo "FAIL no section table in $library"; exit 1; }
shared=$(grep -B1 'SHARED' <<<"$table" | awk '/^ *[0-9]+ /{print $2}')
if [ -n "$shared" ]; then
  echo "FAIL $library has shared sections: $shared"
  exit 1
fi
echo "ok $library has no shared section"
