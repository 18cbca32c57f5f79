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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
worst() { sort -n | tail -1; }

# figures NAME GOAL VALUE... (tenths of a millisecond): median, worst and all.
figures() {
  local name=$1 goal=$2
  shift 2
  awk -v name="$name" -v goal="$goal" -v m="$(printf '%s\n' "$@" | median)" -v w="$(printf '%s\n' "$@" | worst)" \
    -v n=$# 'BEGIN { printf "%s, %d rounds: median %.1f ms, worst %.1f ms%s\n", name, n, m / 10, w / 10, goal }'
  echo "  (0.1 ms): $*"
}

# ratio NAME A B GOAL: A over B, both medians in tenths of a millisecond.
ratio() {
  awk -v name="$1" -v a="$2" -v b="$3" -v goal="$4" \
    'BEGIN { printf "%s: %.1f ms against %.1f ms, ratio %.2f (goal %s)\n", name, a / 10, b / 10, (b > 0 ? a / b : 0), goal }'
}

# The panel of the target at 100,500 400x100 shows its white background at
# the watched pixel; Notepad's copy of it is green there; the minimal window
# is put where the panel is and shows its own blue.
watch_x=400 watch_y=575
target_colour=FFFFFF notepad_colour=00A000 minimal_colour=4040C0

e2e_tool_folder
cp "$e2e_panels/e2e.pnl" "$e2e_panels/cells.png" "$QB_E2E_DIST/panel/"
LC_ALL=C sed 's/^bkcolor=.*\r$/bkcolor=0,160,0\r/' "$e2e_panels/e2e.pnl" >"$QB_E2E_DIST/panel/switch.pnl"
e2e_write_conf 'panel="qb_target.exe","e2e.pnl",0,-10000,-10000' 'panel="notepad.exe","switch.pnl",0,-10000,-10000'
minimal=$QB_BENCH_TOOLS/qb_minimal_window.exe

# watch_start ARG...: the screen watcher, polling once it has said so; its
# answers go to watch_out.
watch_out=$QB_E2E_WORK/watch.out
watch_ready() { grep -q '^ready' "$watch_out" 2>/dev/null; }
watch_start() {
  rm -f "$watch_out"
  (cd "$QB_E2E_DIST" && exec wine "$QB_BENCH_TOOLS/qb_screen_watch.exe" "$@") >"$watch_out" 2>/dev/null &
  watch_pid=$!
  qb_poll 5000 watch_ready
}
# watch_time WHAT: when the watcher saw WHAT (foreground, pixels), in
# microseconds, once watch_end has waited for it to end.
watch_end() { wait "$watch_pid"; }
watch_time() { tr -d '\r' <"$watch_out" | sed -n "s/^$1 //p"; }

# startup PROGRAM COLOUR CLASS TITLE [ARG...]: tenths of a millisecond from
# the program's start to its window's pixels; the program is closed again.
startup() {
  local program=$1 colour=$2 class=$3 title=$4 start shown
  shift 4
  watch_start "$watch_x" "$watch_y" "$colour" 5000
  start=${EPOCHREALTIME//[.,]/}
  e2e_start "$program" "$@"
  watch_end
  shown=$(watch_time pixels)
  e2e_wait_window exists "$class" "$title" && e2e_close_launched "$class" "$title"
  [ -n "$shown" ] && echo $(((shown - start) / 100)) || { tr -d '\r' <"$watch_out" >>"$QB_E2E_WORK/timeouts.log"; echo timeout; }
}

# Start-ups in the session's prefix, which shows no tray: when the tool's icon
# docks into one, Wine gives the tray the foreground, and the first panel
# would be that of the tray's window (Windows does not do this).
e2e_launch QbTarget qb-target qb_target.exe qb-target "$(e2e_winpath "$(e2e_log_path qb-target-start)")" 100 100 400 300
starts=() minimalStarts=()
for ((i = 0; i < QB_BENCH_ROUNDS / 2; i++)); do
  starts+=("$(startup quillboard.exe "$target_colour" QBDPanel qbd)")
  minimalStarts+=("$(startup "$minimal" "$minimal_colour" QbMinimal qbmin 100 500 400 100)")
done
e2e_probe post QbTarget qb-target "$(e2e_message WmClose)" 0 0 >/dev/null
qb_poll "$e2e_timeout_ms" e2e_window_gone QbTarget qb-target || e2e_abort "the first target closes"

e2e_tray_desktop
log=$(e2e_log_path qb-target)
e2e_launch QbTarget qb-target qb_target.exe qb-target "$(e2e_winpath "$log")" 100 100 400 300 timed
server=$(prefix_server_pid) || e2e_abort "the Wine server of the prefix is found"

# One xdotool for all events, so that its start-up is in no figure.
coproc xdo { xdotool - 2>&1; }
e2e_finish_hooks+=(end_xdotool)
end_xdotool() { [ -n "${xdo[1]:-}" ] && eval "exec ${xdo[1]}>&-"; wait "${xdo_PID:-}" 2>/dev/null; }
xdo() { echo "$*" >&"${xdo[1]}"; }

# The same desktop without the tool, before it starts and after it has
# ended, half the idle time each: what the server spends on the target, the
# tray and the rest of the prefix is not the tool's, and varies by itself.
sleep 2
mapfile -t before < <(idle_cpu "$server" "$((QB_BENCH_IDLE_SECONDS / 2))")

e2e_start "$minimal" 100 500 400 100
e2e_expect_window visible QbMinimal qbmin
sleep 2
mapfile -t minimalIdle < <(idle_cpu "$e2e_launched_pid" "$server" "$QB_BENCH_IDLE_SECONDS")
e2e_close_launched QbMinimal qbmin

key_downs() { grep -c '^WM_KEYDOWN vk=0x44 ' "$log"; }
key_ups() { grep -c '^WM_KEYUP vk=0x44 ' "$log"; }
more_than() { [ "$("$1")" -gt "$2" ]; }

# time_key PRESS RELEASE: tenths of a millisecond from PRESS to the next D
# down at the target, stamped by the target itself; RELEASE follows once it
# is there.
time_key() {
  local downs ups start arrived
  downs=$(key_downs) ups=$(key_ups)
  start=${EPOCHREALTIME//[.,]/}
  xdo "$1"
  qb_poll 5000 more_than key_downs "$downs" || { echo timeout; return; }
  xdo "$2"
  arrived=$(grep '^WM_KEYDOWN vk=0x44 ' "$log" | sed -n "$((downs + 1))s/.* at=//p")
  qb_poll 5000 more_than key_ups "$ups"
  echo $(((arrived - start) / 100))
}

# The minimal program sending D, beside the panel's place, without the tool.
e2e_start "$minimal" 600 620 100 60 0x44
e2e_expect_window visible QbMinimal qbmin
xdo "mousemove 650 650"
sleep 0.5
minimalTaps=()
for ((i = 0; i < QB_BENCH_TAPS; i++)); do minimalTaps+=("$(time_key "mousedown 1" "mouseup 1")"); done
e2e_close_launched QbMinimal qbmin
# The key typed with no tool running: what the tool's keyboard hook adds to
# every key while a panel that translates keys is in force.
e2e_activate QbTarget qb-target
bareTyped=()
for ((i = 0; i < QB_BENCH_TAPS; i++)); do bareTyped+=("$(time_key "keydown d" "keyup d")"); done

# start_tool WHAT: the tool, with the target in the foreground showing its
# panel. Wine's icon in the tray takes the foreground when it is docked, which
# the tool asks for once its first panel is up.
start_tool() {
  e2e_start quillboard.exe
  tool=$e2e_launched_pid
  e2e_expect_window exists QBDPanel qbd
  e2e_find_tray_icon
  e2e_activate QbTarget qb-target
  e2e_expect_panel_at "$1" "100 500 500 600"
}

# The push button D (no modifiers) of the fixture panel, at 290,10 60x40: the
# pen is over it before it touches, as a pen comes near before it taps.
pen_over_button() {
  xdo "mousemove 420 530"
  sleep 0.5
}

start_tool "the target's panel is shown"
sleep 2
mapfile -t idle < <(idle_cpu "$tool" "$server" "$QB_BENCH_IDLE_SECONDS")

pen_over_button
taps=() typed=()
for ((i = 0; i < QB_BENCH_TAPS; i++)); do
  taps+=("$(time_key "mousedown 1" "mouseup 1")")
  typed+=("$(time_key "keydown d" "keyup d")")
done

# switch_to CLASS COLOUR: tenths of a millisecond from the window of CLASS
# being in the foreground to its panel's pixels.
switch_to() {
  local front shown
  watch_start "$watch_x" "$watch_y" "$2" 5000 "$1"
  watch_end
  front=$(watch_time foreground) shown=$(watch_time pixels)
  [ -n "$shown" ] && echo $(((shown - front) / 100)) || { tr -d '\r' <"$watch_out" >>"$QB_E2E_WORK/timeouts.log"; echo timeout; }
}

e2e_start_notepad
e2e_expect_panel_at "Notepad's panel is shown" "100 500 500 600"
toNotepad=() toTarget=()
for ((i = 0; i < QB_BENCH_ROUNDS; i++)); do
  toTarget+=("$(switch_to QbTarget "$target_colour")")
  toNotepad+=("$(switch_to Notepad "$notepad_colour")")
done

e2e_close_launched QBDPanel qbd
mapfile -t after < <(idle_cpu "$server" "$((QB_BENCH_IDLE_SECONDS / 2))")

# The same taps on the same panel without its key lines: no keyboard hook is
# in, so the tool's own key does not wait for the hook thread's answer.
LC_ALL=C sed '/^key=/d' "$e2e_panels/e2e.pnl" >"$QB_E2E_DIST/panel/e2e.pnl"
start_tool "the target's panel without key lines is shown"
pen_over_button
plainTaps=()
for ((i = 0; i < QB_BENCH_TAPS; i++)); do plainTaps+=("$(time_key "mousedown 1" "mouseup 1")"); done
e2e_close_launched QBDPanel qbd

baseServer=$(share $((before[0] + after[0])) $((before[1] + after[1])))
toolShare=$(share "${idle[0]}" "${idle[2]}") server=$(share "${idle[1]}" "${idle[2]}")
minimalShare=$(share "${minimalIdle[0]}" "${minimalIdle[2]}") minimalServer=$(share "${minimalIdle[1]}" "${minimalIdle[2]}")
awk -v base="$baseServer" -v b="$(share "${before[@]}")" -v a="$(share "${after[@]}")" -v tool="$toolShare" \
  -v server="$server" -v minimal="$minimalShare" -v minimalServer="$minimalServer" -v s="$QB_BENCH_IDLE_SECONDS" 'BEGIN {
  printf "idle %d s: Wine server without the tool %.4f %% of a core (%.4f before it, %.4f after it)\n", s, base, b, a
  printf "  the tool %.4f %%, server %.4f %%; the minimal window %.4f %%, server %.4f %%\n", tool, server, minimal, minimalServer
  printf "idle, the tool against the minimal window: ratio %.2f (goal at most 1.3)\n", (minimal > 0 ? tool / minimal : 0)
  printf "idle, the tool and its part of the server: %.4f %% (goal at most 0.1 %%); the minimal window and its part: %.4f %%\n",
    tool + server - base, minimal + minimalServer - base }'
e2e_ok "idle figures"

figures "start to the panel's pixels" "" "${starts[@]}"
figures "start of the minimal window to its pixels" "" "${minimalStarts[@]}"
ratio "start-up, the tool against the minimal window" "$(printf '%s\n' "${starts[@]}" | median)" \
  "$(printf '%s\n' "${minimalStarts[@]}" | median)" "at most 1.5"
e2e_ok "start-up figures"

figures "pen down on a button to the key at the target" "" "${taps[@]}"
figures "pen down on the minimal SendInput window to the key" "" "${minimalTaps[@]}"
figures "the key pressed on the keyboard" "" "${typed[@]}"
tapMedian=$(printf '%s\n' "${taps[@]}" | median)
ratio "tap to key, the tool against the minimal SendInput program" "$tapMedian" \
  "$(printf '%s\n' "${minimalTaps[@]}" | median)" "at most 1.1"
ratio "tap to key, the tool against the key typed" "$tapMedian" "$(printf '%s\n' "${typed[@]}" | median)" "-"
figures "pen down on a button to the key, no key lines in the panel" "" "${plainTaps[@]}"
ratio "tap to key without key lines, the tool against the minimal SendInput program" \
  "$(printf '%s\n' "${plainTaps[@]}" | median)" "$(printf '%s\n' "${minimalTaps[@]}" | median)" "at most 1.1"
figures "the key pressed on the keyboard, no tool running" "" "${bareTyped[@]}"
ratio "the key typed, with the tool's keyboard hook against none" "$(printf '%s\n' "${typed[@]}" | median)" \
  "$(printf '%s\n' "${bareTyped[@]}" | median)" "-"
e2e_ok "latency figures"

figures "panel switch to Notepad (focus event)" " (goal: median at most 30 ms, worst at most 60 ms)" "${toNotepad[@]}"
figures "panel switch to the target (no event under Wine)" " (goal: within one 200 ms tick)" "${toTarget[@]}"
e2e_ok "switch figures"
