# Sourced by resident_bench.sh into a scenario shell with the e2e helpers.

# cpu_ticks PID: user and system time of a process so far, in clock ticks.
cpu_ticks() {
  local stat fields
  stat=$(cat "/proc/$1/stat") || return 1
  read -ra fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
}

# The Wine server of this prefix: the one whose working folder holds its socket.
prefix_server_pid() {
  local socketDir pid
  socketDir=$(dirname "$(qb_server_socket)")
  for pid in $(pgrep "^wineserver"); do
    [ "$(readlink "/proc/$pid/cwd")" = "$socketDir" ] && { echo "$pid"; return 0; }
  done
  return 1
}

e2e_tray_desktop
e2e_tool_folder
cp "$e2e_panels/e2e.pnl" "$e2e_panels/cells.png" "$QB_E2E_DIST/panel/"
e2e_write_conf 'panel="qb_target.exe","e2e.pnl",0,-10000,-10000'
log=$(e2e_log_path qb-target)
e2e_start quillboard.exe
tool=$e2e_launched_pid
e2e_expect_window exists QBDPanel qbd
e2e_launch_target "$log"
e2e_expect_panel_at "the target's panel is shown" "100 500 500 600"

server=$(prefix_server_pid) || e2e_abort "the Wine server of the prefix is found"
sleep 2
hz=$(getconf CLK_TCK)
toolBefore=$(cpu_ticks "$tool") serverBefore=$(cpu_ticks "$server")
started=$(qb_now_ms)
sleep "$QB_BENCH_IDLE_SECONDS"
elapsed=$(($(qb_now_ms) - started))
toolTicks=$(($(cpu_ticks "$tool") - toolBefore)) serverTicks=$(($(cpu_ticks "$server") - serverBefore))
# Per cent of one core: ticks / hz over elapsed seconds, times 100.
awk -v t="$toolTicks" -v s="$serverTicks" -v hz="$hz" -v ms="$elapsed" 'BEGIN {
  printf "idle %.1f s: tool %.3f %% of a core, Wine server %.3f %%, together %.3f %% (goal at most 0.1 %%)\n",
    ms / 1000, 100 * t / hz / (ms / 1000), 100 * s / hz / (ms / 1000), 100 * (t + s) / hz / (ms / 1000) }'
e2e_ok "idle figures"

key_downs() { grep -c '^WM_KEYDOWN vk=0x44 ' "$log"; }
key_arrived() { [ "$(key_downs)" -gt "$1" ]; }

# time_key COMMAND...: milliseconds from COMMAND to the next D at the target.
time_key() {
  local before start
  before=$(key_downs)
  start=$(qb_now_ms)
  "$@"
  until key_arrived "$before"; do
    [ $(($(qb_now_ms) - start)) -lt 5000 ] || { echo timeout; return; }
    sleep 0.002
  done
  echo $(($(qb_now_ms) - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The push button D (no modifiers) of the fixture panel, at 290,10 60x40.
taps=() typed=()
for ((i = 0; i < QB_BENCH_TAPS; i++)); do
  taps+=("$(time_key xdotool mousemove 420 530 click 1)")
  typed+=("$(time_key xdotool key d)")
  sleep 0.1
done
tapMedian=$(printf '%s\n' "${taps[@]}" | median)
typedMedian=$(printf '%s\n' "${typed[@]}" | median)
awk -v a="$tapMedian" -v b="$typedMedian" -v n="$QB_BENCH_TAPS" 'BEGIN {
  printf "tap to key, median of %d: %.1f ms; the key typed with xdotool: %.1f ms; ratio %.2f (goal at most 1.2)\n",
    n, a, b, (b > 0 ? a / b : 0) }'
echo "taps:  ${taps[*]}"
echo "typed: ${typed[*]}"
e2e_ok "latency figures"
