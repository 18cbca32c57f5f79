#!/usr/bin/env bash
# The tree's layering: window-free folders include only the C++ standard
# library and other window-free folders; a program's Win32 side reaches only
# its own core, the engine and its own hook library; no program includes the
# other program's files.
# Usage: layering_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# Folders whose files each folder may include.
allowed() {
  case $1 in
    engine/core)   echo "engine/core" ;;
    engine/posix)  echo "engine/core engine/posix" ;;
    engine/win32)  echo "engine/core engine/win32" ;;
    qbddll/core)   echo "engine/core qbddll/core" ;;
    qbddll/win32)  echo "engine/core engine/win32 qbddll/core qbddll/win32" ;;
    qbedll/win32)  echo "engine/core qbedll/win32" ;;
    resident/core) echo "engine/core resident/core" ;;
    resident/win32) echo "engine/core engine/win32 resident/core resident/win32 qbddll/win32/qbddll.h" ;;
    qbdedit/core)  echo "engine/core qbdedit/core" ;;
    qbdedit/win32) echo "engine/core engine/win32 qbdedit/core qbdedit/win32 qbedll/win32/qbedll.h" ;;
    *) return 1 ;;
  esac
}

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

for file in $(git ls-files 'engine/*' 'qbddll/*' 'qbedll/*' 'resident/*' 'qbdedit/*' | grep -E '\.(cpp|h|rc)$'); do
  folder=$(dirname "$file")
  folder=${folder%%/icons}
  if ! permitted=$(allowed "$folder"); then fail "$file: in no core/, win32/ or posix/ folder"; continue; fi
  while IFS= read -r line; do
    if [[ $line =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      ok=false
      for prefix in $permitted; do
        [[ $target == "$prefix" || $target == "$prefix"/* ]] && ok=true
      done
      $ok || fail "$file includes \"$target\""
    elif [[ $line =~ \#[[:space:]]*include[[:space:]]*\<([^\>]+)\> && $folder == */core ]]; then
      # The C++ standard headers carry no extension; every system header but
      # the compiler's own intrinsics does.
      header=${BASH_REMATCH[1]}
      [[ $header == *.* && $header != *intrin.h ]] && fail "$file includes <$header> in a window-free folder"
    fi
  done < "$file"
done

if [ "$failures" -eq 0 ]; then echo "layering holds"; fi
[ "$failures" -eq 0 ]
