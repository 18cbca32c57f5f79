#!/usr/bin/env bash
# Starts the resident tool for a user: installs what is missing, builds the
# Windows program folder and runs quillboard.exe in it under Wine, with a Wine
# prefix of its own and Wine's Notepad beside it, on the user's desktop or,
# without one, on a private display to look at through VNC. Ctrl-C closes the
# tool's window, so that the tool saves its settings, then ends everything
# started here. The exit code is the tool's.
# Usage: scripts/run.sh
#   QB_PROGRAM_DIR: another program folder than build/win32/dist (the tests
#   use one of their own); it gets the deliverables of this build.
#   QB_RUN_SESSION: another session name than "run" (the tests use one of
#   their own, so that they run beside the user's run): its own Wine prefix,
#   lock and logs in the build folder.
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=build/win32
dist=$build/dist

say() { echo "run: $*"; }

say "checking the Debian packages"
scripts/install-deps.sh || exit 1

mkdir -p "$build"
session=${QB_RUN_SESSION:-run}
source scripts/wine-session.sh "$build" "$session"
# Where this run is, for a second one to tell; written once it holds the lock.
whereabouts=$qb_build_dir/$session-session.where
# Before the build, which would change the program folder under the run.
if ! qb_session_lock; then
  say "another run of $build is going on; it is:"
  sed 's/^/run:     /' "$whereabouts" 2>/dev/null
  say "end it with Ctrl-C where it runs, or with kill -INT and its process id"
  exit 1
fi
trap qb_session_stop EXIT
trap 'exit 130' HUP INT TERM
echo "process $$ (scripts/run.sh in $repo)" >"$whereabouts"

say "building the program folder $dist"
scripts/build.sh --progress win32 dist || exit 1
program=${QB_PROGRAM_DIR:-$dist}
if [ "$program" != "$dist" ]; then
  mkdir -p "$program" && cp "$dist"/*.exe "$dist"/*.dll "$program"/ || exit 1
  cmake -DFROM="$repo/data" -DTO="$program" -P cmake/copy_missing.cmake || exit 1
fi
program=$(cd "$program" && pwd)

log=$qb_build_dir/$session-session.log
: >"$log"

qb_prefix_ready || say "preparing the Wine prefix $WINEPREFIX (the first time only, some 10 to 30 s)"
(unset DISPLAY; qb_prepare_prefix tray) || exit 1

start_private_desktop() {
  local password passwordFile=$qb_build_dir/$session-vnc-password
  password=$(tr -dc 'A-Za-z0-9' </dev/urandom | head -c 8)
  (umask 077 && echo "$password" >"$passwordFile")
  # The tray before openbox: a tray mapped while openbox is still starting
  # may never be mapped at all; openbox takes up the mapped one as a dock.
  qb_start_display "$log" && qb_start_tray "$log" && qb_start_window_manager "$log" &&
    qb_start_vnc "$passwordFile" || return 1
  say "started a private display $DISPLAY (1024x768) with openbox and a tray at its top right"
  say "look at it and use it with a VNC viewer (package tigervnc-viewer or any other):"
  say "    vncviewer localhost:$qb_session_vnc_port        password: $password"
  say "  from another machine first: ssh -L $qb_session_vnc_port:localhost:$qb_session_vnc_port $(hostname)"
}

if qb_desktop_reachable; then
  say "using your desktop $DISPLAY"
  on_desktop=true
  echo "display $DISPLAY (your desktop)" >>"$whereabouts"
else
  [ -z "${DISPLAY:-}" ] || say "the display $DISPLAY does not answer"
  start_private_desktop || { say "the private display did not start (see $log)"; exit 1; }
  echo "display $DISPLAY (vncviewer localhost:$qb_session_vnc_port)" >>"$whereabouts"
fi
qb_start_wine_server "$log" || exit 1

# Both from the program folder, which the tool takes for its own.
run_in_program_folder() { cd "$program" && exec wine "$@" >>"$log" 2>&1; }

qb_session_spawn run_in_program_folder quillboard.exe
tool=$qb_spawned_pid
# From now on a signal is noted, and the tool closed in order below.
interrupted=false
trap 'interrupted=true' HUP INT TERM
say "quillboard.exe started in $program"
# Notepad once the tool's tray icon shows: an icon that docks while Notepad is
# in front takes Wine's foreground, and the panel would follow it. By its full
# path, since a bare name runs it through start.exe, whose process id would
# not be Notepad's.
tray_icon_shown() { xdotool search --onlyvisible --classname '^explorer\.exe$' >/dev/null 2>&1; }
tool_settled() { tray_icon_shown || qb_child_ended "$tool"; }
qb_poll 10000 tool_settled || say "no tray icon showed within 10 s"
# A desktop without a notification area gets Wine's own tray window, which
# other windows cover.
wine_tray_title="Wine System Tray"
if ! ${on_desktop:-false}; then
  :
elif xdotool search --onlyvisible --name "^$wine_tray_title\$" >/dev/null 2>&1; then
  say "your desktop has no notification area: the tray icon is in Wine's window \"$wine_tray_title\" instead,"
  say "  which other windows may cover; bring it to the front from your window list, or with:"
  say "    xdotool search --name '^$wine_tray_title\$' windowactivate"
else
  say "the tray icon is in your desktop's notification area"
fi
qb_session_spawn run_in_program_folder 'C:\windows\system32\notepad.exe'
notepad=$qb_spawned_pid
say "Wine's Notepad started: its panel shows while Notepad is in front"
say "tray icon: left click switches setting 1 and 2, right click opens the menu; 終了 ends the tool"
say "Ctrl-C here ends the tool (it saves its settings) and everything started here"

# The window closes as at "終了", so that the tool writes its files;
# Wine's taskkill without /f posts WM_CLOSE to the program's windows.
close_tool() {
  say "closing quillboard"
  wine taskkill /im quillboard.exe >>"$log" 2>&1
  qb_poll 10000 qb_child_ended "$tool" && return 0
  say "quillboard did not close within 10 s; ending it"
  kill -KILL "$tool"
}

# The wait ends with the tool, or early at a signal.
$interrupted || wait "$tool"
code=$?
if qb_child_running "$tool"; then
  close_tool
  wait "$tool"
  code=$?
fi
qb_end_pid "$notepad"
qb_session_stop
case $code in
  255) say "quillboard.exe ended with exit code -1: another one runs, or it found no keycode.ini" ;;
  254) say "quillboard.exe ended with exit code -2: its window could not be made" ;;
  *) say "quillboard.exe ended with exit code $code" ;;
esac
exit "$code"
