# Sourced by resident_bench.sh into a scenario shell with the e2e helpers.

# cpu_ns PID: time the threads of a process have run so far, in nanoseconds
# (the clock ticks of /proc/PID/stat are too coarse for a tenth of a per cent).
cpu_ns() {
  local total=0 ran rest task
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ran rest <"$task" || continue
    total=$((total + ran))
  done
  echo "$total"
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

# idle_cpu PID [PID] SECONDS: sleeps, and prints the nanoseconds each
# process ran meanwhile, then the milliseconds that passed.
idle_cpu() {
  local pids=("${@:1:$#-1}") pid ran=() started i=0
  for pid in "${pids[@]}"; do ran+=("$(cpu_ns "$pid")"); done
  started=$(qb_now_ms)
  sleep "${!#}"
  for pid in "${pids[@]}"; do
    echo $(($(cpu_ns "$pid") - ran[i]))
    i=$((i + 1))
  done
  echo $(($(qb_now_ms) - started))
}

# Per cent of one core: nanoseconds run over the nanoseconds passed, times 100.
share() { awk -v ns="$1" -v ms="$2" 'BEGIN { printf "%.4f", 100 * ns / (ms * 1e6) }'; }

e2e_tray_desktop
e2e_tool_folder
cp "$e2e_panels/e2e.pnl" "$e2e_panels/cells.png" "$QB_E2E_DIST/panel/"
e2e_write_conf 'panel="qb_target.exe","e2e.pnl",0,-10000,-10000'
log=$(e2e_log_path qb-target)
e2e_launch QbTarget qb-target qb_target.exe qb-target "$(e2e_winpath "$log")" 100 100 400 300 timed
server=$(prefix_server_pid) || e2e_abort "the Wine server of the prefix is found"

# The same desktop without the tool, before it starts and after it has
# ended, half the idle time each: what the server spends on the target, the
# tray and the rest of the prefix is not the tool's, and varies by itself.
sleep 2
mapfile -t before < <(idle_cpu "$server" "$((QB_BENCH_IDLE_SECONDS / 2))")
e2e_start quillboard.exe
tool=$e2e_launched_pid
e2e_expect_window exists QBDPanel qbd
# Wine's icon in the tray takes the foreground when it is docked.
e2e_activate QbTarget qb-target
e2e_expect_panel_at "the target's panel is shown" "100 500 500 600"
sleep 2
mapfile -t idle < <(idle_cpu "$tool" "$server" "$QB_BENCH_IDLE_SECONDS")

# One xdotool for all events, so that its start-up is in no figure; an event
# is timed from the moment it is handed over to the moment the target's
# window procedure has the key down, stamped by the target itself.
coproc xdo { xdotool - 2>&1; }
e2e_finish_hooks+=(end_xdotool)
end_xdotool() { [ -n "${xdo[1]:-}" ] && eval "exec ${xdo[1]}>&-"; wait "${xdo_PID:-}" 2>/dev/null; }

key_downs() { grep -c '^WM_KEYDOWN vk=0x44 ' "$log"; }
key_ups() { grep -c '^WM_KEYUP vk=0x44 ' "$log"; }
more_than() { [ "$("$1")" -gt "$2" ]; }

# time_key PRESS RELEASE: tenths of a millisecond from PRESS to the next D
# down at the target; RELEASE follows once it is there.
time_key() {
  local downs ups start arrived
  downs=$(key_downs) ups=$(key_ups)
  start=${EPOCHREALTIME//[.,]/}
  echo "$1" >&"${xdo[1]}"
  qb_poll 5000 more_than key_downs "$downs" || { echo timeout; return; }
  echo "$2" >&"${xdo[1]}"
  arrived=$(grep '^WM_KEYDOWN vk=0x44 ' "$log" | sed -n "$((downs + 1))s/.* at=//p")
  qb_poll 5000 more_than key_ups "$ups"
  echo $(((arrived - start) / 100))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The push button D (no modifiers) of the fixture panel, at 290,10 60x40: the
# pen is over it before it touches, as a pen comes near before it taps.
echo "mousemove 420 530" >&"${xdo[1]}"
sleep 0.5
taps=() typed=()
for ((i = 0; i < QB_BENCH_TAPS; i++)); do
  taps+=("$(time_key "mousedown 1" "mouseup 1")")
  typed+=("$(time_key "keydown d" "keyup d")")
done
tapMedian=$(printf '%s\n' "${taps[@]}" | median)
typedMedian=$(printf '%s\n' "${typed[@]}" | median)
awk -v a="$tapMedian" -v b="$typedMedian" -v n="$QB_BENCH_TAPS" 'BEGIN {
  printf "pen down on a button to the key at the target, median of %d: %.1f ms; the key pressed: %.1f ms; ratio %.2f (goal at most 1.2)\n",
    n, a / 10, b / 10, (b > 0 ? a / b : 0) }'
echo "taps (0.1 ms):  ${taps[*]}"
echo "typed (0.1 ms): ${typed[*]}"
e2e_ok "latency figures"

e2e_close_launched QBDPanel qbd
mapfile -t after < <(idle_cpu "$server" "$((QB_BENCH_IDLE_SECONDS / 2))")
baseServer=$(share $((before[0] + after[0])) $((before[1] + after[1])))
toolShare=$(share "${idle[0]}" "${idle[2]}") server=$(share "${idle[1]}" "${idle[2]}")
awk -v base="$baseServer" -v b="$(share "${before[@]}")" -v a="$(share "${after[@]}")" -v tool="$toolShare" \
  -v server="$server" -v s="$QB_BENCH_IDLE_SECONDS" 'BEGIN {
  printf "idle %d s: Wine server without the tool %.4f %% of a core (%.4f before it, %.4f after it); with it: tool %.4f %%, server %.4f %%\n",
    s, base, b, a, tool, server
  printf "the tool and its part of the server: %.4f %% (goal at most 0.1 %%)\n", tool + server - base }'
e2e_ok "idle figures"
