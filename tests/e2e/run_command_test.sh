#!/usr/bin/env bash
# The run command as a user starts it without a desktop: the tool and Wine's
# Notepad come up on the private display it makes, with Notepad's panel
# shown, and a screenshot of that screen goes to BUILD_DIR/e2e-shots. The
# program folder already holds a qbd.ini and a Notepad panel of the user's,
# which the run keeps, while it adds the shipped files that are missing. A
# change made in the tray menu is saved when Ctrl-C (SIGINT) ends the run,
# which then leaves no process behind and ends with the tool's exit code 0.
# The run gets a program folder and a session of its own (prefix, display,
# lock), so that the user's stay as they are and a run of the user's may go
# on beside it.
# Usage: run_command_test.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd) || exit 2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
session=run-test
source "$repo/scripts/wine-session.sh" "$build" "$session"
work=$build/e2e-work/run_command
program=$work/program
probe=$build/tests/e2e/qb_probe.exe
rm -rf "$work"
mkdir -p "$work" "$build/e2e-shots" "$program/panel"
# The user's files: setting 2 with 位置固定 and 位置共有, the Notepad panel
# moved. Both are ASCII edits of code page 932 files.
LC_ALL=C sed 's/^config=1,0\r$/config=1,12\r/' "$repo/data/qbd.ini" >"$program/qbd.ini"
LC_ALL=C sed 's/^pos=[-0-9]*,[-0-9]*\r$/pos=300,500\r/' "$repo/data/panel/notepad.pnl" >"$program/panel/notepad.pnl"

failures=0
ok() { echo "ok $1"; }
fail() { failures=$((failures + 1)); echo "FAIL $1"; shift; [ $# -eq 0 ] || printf '    %s\n' "$@"; }
check() { local name=$1; shift; if "$@"; then ok "$name"; else fail "$name"; fi; }
lacks() { ! grep -q "$@"; }

probe() {
  local answer status
  answer=$(wine "$probe" "$@" 2>/dev/null)
  status=$?
  printf '%s\n' "${answer//$'\r'/}"
  return $status
}
probe_quiet() { probe "$@" >/dev/null; }

# run_processes: the run command and its descendants, and whatever runs on
# its Wine prefix (Wine's services have no parent of ours).
run_processes() {
  local file stat fields pid known=" $run " grew=true
  while $grew; do
    grew=false
    for file in /proc/[0-9]*/stat; do
      stat=$(cat "$file" 2>/dev/null) || continue
      pid=${file//[^0-9]/}
      read -ra fields <<<"${stat##*) }"
      if [[ $known != *" $pid "* && $known == *" ${fields[1]} "* ]]; then
        known+="$pid "
        grew=true
      fi
    done
  done
  for file in /proc/[0-9]*/environ; do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "$file" 2>/dev/null && known+="${file//[^0-9]/} "
  done
  printf '%s\n' $known | sort -un
}

run_ready() { grep -q '^run: Ctrl-C here' "$work/run.out"; }
run_ready_or_ended() { run_ready || qb_child_ended "$run"; }

prefix_was_ready=false
qb_prefix_ready && prefix_was_ready=true
# In a process group of its own, since background programs of a script
# ignore SIGINT otherwise.
set -m
env -u DISPLAY QB_PROGRAM_DIR="$program" QB_RUN_SESSION="$session" bash "$repo/scripts/run.sh" >"$work/run.out" 2>&1 &
run=$!
set +m
if ! qb_poll 180000 run_ready_or_ended || ! run_ready; then
  fail "the run command starts" "$(tail -n 20 "$work/run.out")" "$(tail -n 20 "$build/$session-session.log" 2>/dev/null)"
  kill -INT "$run" 2>/dev/null
  exit 1
fi
ok "the run command starts"
export DISPLAY
DISPLAY=$(sed -n 's/^run: started a private display \(:[0-9]*\) .*/\1/p' "$work/run.out")
check "it tells its private display and how to look at it" \
  grep -q '^run:     vncviewer localhost:[0-9]* *password: [A-Za-z0-9]\{8\}$' "$work/run.out"
if $prefix_was_ready; then
  check "a prefix made before is not announced as being prepared" lacks '^run: preparing the Wine prefix' "$work/run.out"
else
  check "the new prefix is announced as being prepared" grep -q '^run: preparing the Wine prefix' "$work/run.out"
fi

# A second run in the same checkout: refused before it builds, with where the
# first one is.
env -u DISPLAY QB_PROGRAM_DIR="$program" QB_RUN_SESSION="$session" bash "$repo/scripts/run.sh" >"$work/second-run.out" 2>&1
check "a second run is refused with exit code 1" [ $? -eq 1 ]
check "before it builds" lacks '^run: building' "$work/second-run.out"
check "and it says the first run's process" grep -qx "run:     process $run (scripts/run.sh in $repo)" "$work/second-run.out"
check "and display" grep -qx "run:     display $DISPLAY (vncviewer localhost:[0-9]*)" "$work/second-run.out"

# panel_place: "LEFT,TOP WIDTHxHEIGHT" of the panel window.
panel_place() {
  local left top right bottom
  read -r left top right bottom <<<"$(probe info QBDPanel qbd | sed -n 's/^rect //p')"
  echo "$left,$top $((right - left))x$((bottom - top))"
}
notepad_place="300,500 $(tr -d '\r' <"$program/panel/notepad.pnl" | sed -n 's/^size=\([0-9]*\),\([0-9]*\)$/\1x\2/p')"
notepad_in_front_with_its_panel() {
  probe wait foreground Notepad - 0 >/dev/null && probe wait visible QBDPanel qbd 0 >/dev/null &&
    [ "$(panel_place)" = "$notepad_place" ]
}
if qb_poll 10000 notepad_in_front_with_its_panel; then
  ok "Notepad is in front on $DISPLAY with the user's Notepad panel"
else
  fail "Notepad is in front on $DISPLAY with the user's Notepad panel" \
    "foreground: $(probe foreground | tr '\n' ' ')" "panel: $(panel_place), expected $notepad_place"
fi
import -display "$DISPLAY" -window root "$build/e2e-shots/run_command.png"
for shipped in keycode.ini qbdconf.ini panel/general.pnl; do
  check "the shipped $shipped was added where missing" cmp -s "$repo/data/$shipped" "$program/$shipped"
done

# 50% from the tray menu, which only the saved qbd.ini can tell afterwards.
check "the tool takes a menu command" probe_quiet post QBDPanel qbd 0x111 40024 0
processes=$(run_processes)
kill -INT "$run"
qb_poll 30000 qb_child_ended "$run" || fail "the run ends after Ctrl-C" "$(tail -n 5 "$work/run.out")"
wait "$run"
check "with the tool's exit code 0" [ $? -eq 0 ]
# live PID...: those of the processes that still run (a zombie is over).
live() {
  local pid stat
  for pid in "$@"; do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    [[ ${stat##*) } == Z* ]] || echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  done
}
none_left() { left=$(live $processes $(run_processes)); [ -z "$left" ]; }
if qb_poll 5000 none_left; then ok "no process of the run is left"; else fail "no process of the run is left" "$left"; fi
check "the tool saved its settings" grep -q $'^alpha=127\r$' "$program/qbd.ini"
check "and kept the user's" grep -q $'^config=1,12\r$' "$program/qbd.ini"

[ $failures -eq 0 ] && echo "run command: ok"
