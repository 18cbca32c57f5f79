#!/usr/bin/env bash
# Replays the seed corpus and runs each fuzz target for a bounded time. Inputs
# hold up to two lines at the 1024-byte limit: every reader works line by line,
# so longer inputs only cost time.
# Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
work=build/fuzz/run
mkdir -p "$work"
root=$PWD
status=0
for target in record_reader key_code_table panel_file tool_settings; do
  corpus="$work/corpus-$target"
  mkdir -p "$corpus"
  if (cd "$work" && "$root/build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=2048 \
        -print_final_stats=1 "$root/$corpus" "$root/fuzz/corpus/$target" "$root/data" >"$root/$work/$target.log" 2>&1); then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
    rate=$(grep -m1 -o 'stat::average_exec_per_sec: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
    echo "$target: $runs runs, $rate inputs/s, no findings"
  else
    echo "$target: FINDING"; tail -40 "$work/$target.log"; status=1
  fi
done
exit $status
