#!/usr/bin/env bash
# Key delivery delay in another application while the real resident tool
# paints, under Wine in a private desktop session: the worst and the median
# over KEYS keys with a panel of BUTTONS overlapping buttons in force, beside
# the same with the shipped Notepad panel, in one run of the tool. Figures
# only; nothing passes or fails here.
# Usage: bench/key_delay_bench.sh BUILD_DIR [KEYS] [BUTTONS]
set -u
build=$(cd "$1" && pwd) || exit 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QB_BENCH_KEYS=${2:-200} QB_BENCH_BUTTONS=${3:-100000}
source "$here/../scripts/e2e-session.sh" "$build"
export QB_E2E_DIST=$build/dist QB_E2E_TOOLS=$build/tests/e2e QB_E2E_SCENARIO=key_delay_bench
export QB_E2E_WORK=$build/bench-work/key-delay QB_E2E_SHOT=$build/bench-work/key-delay/end.png
rm -rf "$QB_E2E_WORK"
mkdir -p "$QB_E2E_WORK"

# big_panel BUTTONS: a valid panel file of that many buttons lying over each other.
big_panel() {
  printf 'pos=100,100\r\nsize=400,300\r\nbkcolor=255,255,255\r\n'
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "btn=%d,%d,60,40,\"B%d\",1,65,0,0,0,16,16\r\n", (i * 37) % 340, (i * 53) % 260, i % 10 }'
}

measure() {
  source "$here/../tests/e2e/scenarios/helpers.sh"
  trap e2e_finish EXIT
  trap 'exit 130' HUP INT TERM
  e2e_tray_desktop
  e2e_tool_folder
  big_panel "$QB_BENCH_BUTTONS" >"$QB_E2E_DIST/panel/big.pnl"
  cp "$build/bench/qb_key_delay.exe" "$QB_E2E_DIST/qb_key_delay.exe"
  cp "$build/bench/qb_key_delay.exe" "$QB_E2E_DIST/qb_key_delay_big.exe"
  e2e_write_conf 'panel="qb_key_delay.exe","notepad.pnl",0,100,100' \
    'panel="qb_key_delay_big.exe","big.pnl",0,100,100'
  e2e_start quillboard.exe
  e2e_expect_window exists QBDPanel qbd
  local shipped big
  shipped=$(cd "$QB_E2E_DIST" && wine qb_key_delay.exe "$QB_BENCH_KEYS" 2>/dev/null | tr -d '\r')
  big=$(cd "$QB_E2E_DIST" && wine qb_key_delay_big.exe "$QB_BENCH_KEYS" 2>/dev/null | tr -d '\r')
  echo "key delivery, shipped Notepad panel: $shipped ms"
  echo "key delivery, $QB_BENCH_BUTTONS-button panel being painted: $big ms"
  awk -v a="$shipped" -v b="$big" 'BEGIN { split(a, s, " "); split(b, t, " ");
    if (s[6] > 0) printf "worst with the large panel over worst with the shipped one: %.2f (goal: at most 2, and at most 5 ms)\n", t[6] / s[6] }'
}

qb_session_start "$QB_E2E_WORK/session.log" || { echo "no session (see $QB_E2E_WORK/session.log)"; exit 1; }
qb_session_spawn measure
qb_session_wait "$qb_spawned_pid"
status=$?
qb_session_stop
exit $status
