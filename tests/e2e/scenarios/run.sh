#!/usr/bin/env bash
# Runs the end-to-end scenarios (*.scenario.sh beside this file) against the
# Windows program folder, under Wine in one private desktop session, and
# reports every check. Each scenario runs in its own shell with the helpers;
# its programs end with it, and a screenshot of its end goes to
# BUILD_DIR/e2e-shots/NAME.png (e2e-shots-en_US/ for QB_WINE_LANG=en_US.UTF-8,
# see scripts/wine-env.sh).
# With QB_WINE_DPI set, the session's display has that DPI, in a prefix of
# its own; the scenario high_dpi needs 144 and is left out of the default.
# Usage: [QB_WINE_DPI=N] run.sh BUILD_DIR [NAME...]   (NAME without .scenario.sh; default all)
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ $# -ge 1 ] || { echo "usage: run.sh BUILD_DIR [NAME...]" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
shift
source "$here/../../../scripts/e2e-session.sh" "$build"
export QB_E2E_DIST=$build/dist QB_E2E_TOOLS=$build/tests/e2e
locale=${QB_WINE_LANG:+-${QB_WINE_LANG%%.*}}
shots=$build/e2e-shots$locale
work=$build/$qb_session_name-work$locale

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for file in "$here"/*.scenario.sh; do
    name=${file##*/}
    [ "$name" = high_dpi.scenario.sh ] || names+=("${name%.scenario.sh}")
  done
fi

# Runs in a shell of its own (the runner starts it in the background).
run_scenario() {
  export QB_E2E_SCENARIO=$1 QB_E2E_WORK=$work/$1 QB_E2E_SHOT=$shots/$1.png
  mkdir -p "$QB_E2E_WORK"
  source "$here/helpers.sh"
  trap e2e_finish EXIT
  trap 'exit 130' HUP INT TERM
  [ -f "$here/$1.scenario.sh" ] || e2e_abort "scenario $1 exists"
  source "$here/$1.scenario.sh"
}

rm -rf "$work"
mkdir -p "$work" "$shots"
qb_session_start "$work/session.log" || { echo "FAIL e2e session (see $work/session.log)"; exit 1; }
echo "session on display $DISPLAY"
failed=()
for name in "${names[@]}"; do
  echo "=== scenario $name"
  started=$(qb_now_ms)
  # In the background, so that a signal to the runner ends the session at once.
  qb_session_spawn run_scenario "$name"
  if qb_session_wait "$qb_spawned_pid"; then result=passed; else result=FAILED; failed+=("$name"); fi
  elapsed=$(($(qb_now_ms) - started))
  printf '=== scenario %s: %s in %d.%02d s\n' "$name" "$result" $((elapsed / 1000)) $((elapsed % 1000 / 10))
done
qb_session_stop
echo "e2e: $((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed ${failed[*]}"
[ ${#failed[@]} -eq 0 ]
