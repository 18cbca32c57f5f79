#!/usr/bin/env bash
# Figures of the real resident tool under Wine, in a private desktop session,
# each beside its baseline from the same run: the CPU time it takes while it
# sits idle, with the Wine server's time beyond what the same desktop costs
# without it, against a minimal window with one 200 ms timer; its start-up
# to the panel's pixels, against that minimal window's; the time from the pen
# touching a panel button to the key down at the target application, against
# a minimal program that sends the key from its mouse activation and the key
# pressed on the keyboard (X events from xdotool), with the tool running and
# without it, on a panel that translates keys and on one that does not; and
# the switch of panels,
# from a change of the foreground to the new panel's pixels. Figures only;
# nothing passes or fails here.
# QB_BENCH_FIGURES names another figures file of this folder to run the same
# way (key_delay_figures.sh).
# Usage: bench/resident_bench.sh BUILD_DIR [IDLE_SECONDS] [TAPS] [ROUNDS]
set -u
build=$(cd "$1" && pwd) || exit 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
figures=${QB_BENCH_FIGURES:-resident_figures.sh}
export QB_BENCH_IDLE_SECONDS=${2:-60} QB_BENCH_TAPS=${3:-25} QB_BENCH_ROUNDS=${4:-10} QB_BENCH_TOOLS=$build/bench
source "$here/../scripts/e2e-session.sh" "$build"
export QB_E2E_DIST=$build/dist QB_E2E_TOOLS=$build/tests/e2e QB_E2E_SCENARIO=${figures%.sh}
export QB_E2E_WORK=$build/bench-work/${figures%.sh} QB_E2E_SHOT=$build/bench-work/${figures%.sh}/end.png
rm -rf "$QB_E2E_WORK"
mkdir -p "$QB_E2E_WORK"

measure() {
  source "$here/../tests/e2e/scenarios/helpers.sh"
  trap e2e_finish EXIT
  trap 'exit 130' HUP INT TERM
  source "$here/$figures"
}

qb_session_start "$QB_E2E_WORK/session.log" || { echo "no session (see $QB_E2E_WORK/session.log)"; exit 1; }
qb_session_spawn measure
qb_session_wait "$qb_spawned_pid"
status=$?
qb_session_stop
exit $status
