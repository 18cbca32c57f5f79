#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test:
# native, under the sanitizers, the same suite and the programs under Wine,
# and each fuzz target for a bounded time.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1

passed=0
failed=0
suite() {
  local name=$1; shift
  echo "=== $name"
  if "$@"; then passed=$((passed + 1)); echo "=== $name: passed"
  else failed=$((failed + 1)); echo "=== $name: FAILED"; fi
}

native_tests()   { scripts/build.sh native && ctest --test-dir build/native --output-on-failure; }
sanitize_tests() { scripts/build.sh sanitize && ctest --test-dir build/sanitize --output-on-failure; }
wine_tests() {
  scripts/build.sh win32 || return 1
  source scripts/wine-env.sh build/win32
  qb_prepare_prefix || return 1
  wineserver -p 60
  QB_DATA_DIR=$(winepath -w "$PWD/data") ctest --test-dir build/win32 --output-on-failure
}
fuzz_tests()     { scripts/build.sh fuzz && scripts/fuzz.sh "${QB_FUZZ_SECONDS:-15}"; }

suite native native_tests
suite sanitizers sanitize_tests
suite wine wine_tests
suite fuzz fuzz_tests
wineserver -k 2>/dev/null || true

echo "suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
