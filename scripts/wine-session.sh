# Sourced by the end-to-end runner and the run command: Wine programs in a
# session of their own, that is a Wine prefix of its own
# (BUILD_DIR/NAME-wineprefix), a Wine server kept alive between programs and,
# where no desktop is to be used, a private Xvfb display on a free number with
# openbox (without a window manager clicks do not activate windows and
# top-most stacking breaks), optionally a tray and a VNC server. Ends only the
# processes it started, by their ids, also when the caller fails or is
# interrupted. Each runs in a process group of its own, so that a Ctrl-C at
# the terminal reaches only the script, which then ends them in order.
# Usage: source scripts/wine-session.sh BUILD_DIR NAME
#        qb_session_lock; qb_start_display LOG; ...; qb_session_spawn CMD...; qb_session_stop

source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
qb_session_name=$2
export WINEPREFIX="$qb_build_dir/$qb_session_name-wineprefix"

qb_session_xvfb=""
qb_session_wm=""
qb_session_tray=""
qb_session_vnc=""
qb_session_server=""
qb_session_programs=()
qb_session_lock_fd=""

qb_now_ms() { local us=${EPOCHREALTIME//[.,]/}; echo $((us / 1000)); }

# qb_poll TIMEOUT_MS CMD...: runs CMD every 50 ms until it succeeds; 1 on timeout.
qb_poll() {
  local deadline=$(($(qb_now_ms) + $1))
  shift
  until "$@"; do
    [ "$(qb_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# qb_child_running PID: PID is a live child of this shell. A zombie still
# answers kill -0, and an id that was reaped may belong to another process.
qb_child_running() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -ra fields <<<"${stat##*) }"
  [ "${fields[0]}" != Z ] && [ "${fields[1]}" = "$BASHPID" ]
}

qb_child_ended() { ! qb_child_running "$1"; }

# qb_end_pid PID: asks a child to end, forces it after 3 s.
qb_end_pid() {
  [ -n "$1" ] || return 0
  if qb_child_running "$1"; then
    kill -TERM "$1" 2>/dev/null
    qb_poll 3000 qb_child_ended "$1" || kill -KILL "$1" 2>/dev/null
  fi
  wait "$1" 2>/dev/null
  return 0
}

# qb_detach CMD...: CMD in the background, in a process group of its own and
# without the session lock, so that none can hold it after the session; its
# id is in qb_detached_pid.
qb_detach() {
  set -m
  "$@" </dev/null {qb_session_lock_fd}>&- &
  qb_detached_pid=$!
  set +m
}

qb_display_ready() { [ -s "$1" ] && qb_child_running "$qb_session_xvfb"; }

qb_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

qb_tray_ready() { xdotool search --onlyvisible --class trayer >/dev/null 2>&1; }

# qb_desktop_reachable: DISPLAY names a display that answers.
qb_desktop_reachable() { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }

# The server's socket lives in a folder named after the prefix's device and
# inode, under /tmp/.wine-UID, or with Debian's Wine under the temporary
# folder that the prefix's file "wineserver" names.
qb_server_socket() {
  local device inode parent="/tmp/.wine-$(id -u)"
  [ -r "$WINEPREFIX/wineserver" ] && parent="${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")"
  read -r device inode < <(stat -c '%d %i' "$WINEPREFIX")
  printf '%s/server-%x-%x/socket' "$parent" "$device" "$inode"
}

qb_socket_inode() { stat -L -c %i "$1" 2>/dev/null; }

# A server that finds another one running ends at once; one that finds only
# a stale socket (its server was killed) replaces it. The server works in its
# socket's folder, and the socket is its own only when it is a new one.
qb_server_ready() {
  qb_child_running "$qb_session_server" && [ -S "/proc/$qb_session_server/cwd/socket" ] &&
    [ "$(qb_socket_inode "/proc/$qb_session_server/cwd/socket")" != "$1" ]
}

# qb_start_display LOG: a private display on a free number; sets DISPLAY.
qb_start_display() {
  local numberFile="$qb_build_dir/$qb_session_name-display"
  rm -f "$numberFile"
  # Xvfb picks a free display number itself and writes it once it accepts
  # clients. Without -noreset it resets whenever its last client leaves, and
  # a client connecting meanwhile (the tray, while a poll's xdotool leaves)
  # finds no display.
  qb_detach Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >>"$1" 2>&1
  qb_session_xvfb=$qb_detached_pid
  qb_poll 10000 qb_display_ready "$numberFile" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$numberFile")"
}

qb_start_window_manager() {
  qb_detach openbox --sm-disable >>"$1" 2>&1
  qb_session_wm=$qb_detached_pid
  qb_poll 10000 qb_wm_ready || { echo "openbox did not start" >&2; return 1; }
}

# The notification area at the top right of the display, into which Wine
# docks its tray icons.
qb_tray_width=120
qb_tray_height=28
qb_exec_tray() {
  exec trayer --edge top --align right --widthtype pixel --width "$qb_tray_width" --height "$qb_tray_height" \
    --transparent false
}

# qb_start_tray LOG: that tray for the whole session.
qb_start_tray() {
  qb_detach qb_exec_tray >>"$1" 2>&1
  qb_session_tray=$qb_detached_pid
  qb_poll 10000 qb_tray_ready || { echo "trayer did not start" >&2; return 1; }
}

qb_vnc_port() { sed -n 's/^PORT=\([0-9][0-9]*\)$/\1/p' "$1"; }

qb_vnc_ready() { [ -n "$(qb_vnc_port "$1")" ] && qb_child_running "$qb_session_vnc"; }

# qb_start_vnc PASSWORD_FILE: a VNC server of the display on the first free
# port from 5900, for this machine only, with the password in the first line
# of PASSWORD_FILE, which it deletes once read; sets qb_session_vnc_port.
qb_start_vnc() {
  local log="$qb_build_dir/$qb_session_name-vnc.log"
  qb_detach x11vnc -display "$DISPLAY" -localhost -autoport 5900 -forever -shared \
    -passwdfile "rm:$1" >"$log" 2>&1
  qb_session_vnc=$qb_detached_pid
  qb_poll 10000 qb_vnc_ready "$log" || { echo "x11vnc did not start (see $log)" >&2; return 1; }
  qb_session_vnc_port=$(qb_vnc_port "$log")
}

qb_start_wine_server() {
  local oldSocket
  oldSocket=$(qb_socket_inode "$(qb_server_socket)")
  qb_detach wineserver -f -p >>"$1" 2>&1
  qb_session_server=$qb_detached_pid
  qb_poll 10000 qb_server_ready "$oldSocket" || {
    echo "the Wine server did not start (another one runs on $WINEPREFIX?)" >&2
    return 1
  }
}

# qb_session_lock: one session of this name at a time per build folder; 1
# when another holds it.
qb_session_lock() {
  exec {qb_session_lock_fd}>"$qb_build_dir/$qb_session_name-session.lock"
  flock -w "${1:-0}" "$qb_session_lock_fd"
}

# qb_session_spawn CMD...: starts CMD in the background as a program of the
# session; its id is in qb_spawned_pid.
qb_session_spawn() {
  qb_detach "$@"
  qb_spawned_pid=$qb_detached_pid
  qb_session_programs+=("$qb_spawned_pid")
}

# qb_session_wait PID: waits for a spawned program to end and forgets it;
# returns its exit code.
qb_session_wait() {
  wait "$1"
  local status=$? pid kept=()
  for pid in "${qb_session_programs[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  qb_session_programs=("${kept[@]}")
  return $status
}

qb_session_end_programs() {
  local pid
  for pid in "${qb_session_programs[@]}"; do qb_end_pid "$pid"; done
  qb_session_programs=()
}

qb_session_stop() {
  qb_session_end_programs
  if [ -n "$qb_session_server" ] && qb_child_running "$qb_session_server"; then
    # The prefix is this session's alone: what still runs on its server
    # (explorer, services) was started for the session's programs.
    wineserver -k 2>/dev/null
    qb_poll 5000 qb_child_ended "$qb_session_server"
  fi
  qb_end_pid "$qb_session_server"
  qb_end_pid "$qb_session_vnc"
  qb_end_pid "$qb_session_tray"
  qb_end_pid "$qb_session_wm"
  qb_end_pid "$qb_session_xvfb"
  qb_session_server="" qb_session_vnc="" qb_session_tray="" qb_session_wm="" qb_session_xvfb=""
  if [ -n "$qb_session_lock_fd" ]; then
    exec {qb_session_lock_fd}>&-
    qb_session_lock_fd=""
  fi
  trap - EXIT HUP INT TERM
}
