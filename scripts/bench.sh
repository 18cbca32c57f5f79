#!/usr/bin/env bash
# Runs the benchmarks: the window-free ones natively, painting under Wine on a
# virtual display. Figures only; nothing here passes or fails on speed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh native
figures=build/native/bench/figures.json
build/native/bench/qb_bench --benchmark_out="$figures" --benchmark_out_format=json
# The tokeniser beside the least any line reader does, from the same run, on
# the panels the editor writes (0) and on value-dense buttons (1).
awk -F'[:,]' '/"name":/ {name = $2} /"bytes_per_second":/ {rate[name] = $2}
  END {for (text = 0; text < 2; ++text) {
         reader = rate[" \"RecordReaderNextRecord/" text "\""]; split_rate = rate[" \"MemchrLineSplit/" text "\""]
         printf "record reader on %s: %.0f MB/s, memchr line split %.0f MB/s, ratio %.2f (goal at least 0.3)\n",
           text == 0 ? "panels" : "value-dense buttons", reader / 1e6, split_rate / 1e6, reader / split_rate}}' "$figures"
scripts/build.sh win32
source scripts/wine-env.sh build/win32
qb_prepare_prefix
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=$display wine build/win32/bench/qb_draw_bench.exe | tr -d '\r'
kill $xvfb 2>/dev/null
trap - EXIT
# The resident tool idle and its tap-to-key time, in a desktop session of its own.
bench/resident_bench.sh build/win32
# Key delivery in another application while the tool paints a very large panel.
QB_BENCH_FIGURES=key_delay_figures.sh bench/resident_bench.sh build/win32
