# Sourced by the end-to-end runner: a private desktop for Wine programs, that
# is an Xvfb display on a free number, openbox (without a window manager clicks
# do not activate windows and top-most stacking breaks) and a Wine server kept
# alive between programs. Ends only the processes it started, by their ids,
# also when the caller fails or is interrupted.
# Usage: source scripts/e2e-session.sh BUILD_DIR
#        qb_session_start LOG_FILE; qb_session_spawn CMD...; qb_session_stop

source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh" "$1"
# A prefix of its own: the unit test runs keep a server alive on the other one,
# started without a display.
export WINEPREFIX="$qb_build_dir/e2e-wineprefix"

qb_session_xvfb=""
qb_session_wm=""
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

qb_display_ready() { [ -s "$1" ] && qb_child_running "$qb_session_xvfb"; }

qb_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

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

qb_start_display() {
  local numberFile="$qb_build_dir/e2e-display"
  rm -f "$numberFile"
  # Xvfb picks a free display number itself and writes it once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >>"$1" 2>&1 \
    {qb_session_lock_fd}>&- &
  qb_session_xvfb=$!
  qb_poll 10000 qb_display_ready "$numberFile" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(cat "$numberFile")"
}

qb_start_window_manager() {
  openbox --sm-disable >>"$1" 2>&1 {qb_session_lock_fd}>&- &
  qb_session_wm=$!
  qb_poll 10000 qb_wm_ready || { echo "openbox did not start" >&2; return 1; }
}

qb_start_wine_server() {
  local oldSocket
  oldSocket=$(qb_socket_inode "$(qb_server_socket)")
  wineserver -f -p >>"$1" 2>&1 {qb_session_lock_fd}>&- &
  qb_session_server=$!
  qb_poll 10000 qb_server_ready "$oldSocket" || {
    echo "the Wine server did not start (another one runs on $WINEPREFIX?)" >&2
    return 1
  }
}

# qb_session_start LOG_FILE: one session at a time per build folder; the
# helpers' output goes to LOG_FILE. Sets DISPLAY.
qb_session_start() {
  local log=$1
  exec {qb_session_lock_fd}>"$qb_build_dir/e2e-session.lock"
  flock -w 600 "$qb_session_lock_fd" || { echo "another session holds $qb_build_dir" >&2; return 1; }
  trap qb_session_stop EXIT
  trap 'exit 130' HUP INT TERM
  (unset DISPLAY; qb_prepare_prefix) || return 1
  if ! { qb_start_display "$log" && qb_start_window_manager "$log" && qb_start_wine_server "$log"; }; then
    qb_session_stop
    return 1
  fi
}

# qb_session_spawn CMD...: starts CMD in the background as a program of the
# session; its id is in qb_spawned_pid. Children do not inherit the session
# lock, so that none can hold it after the session.
qb_session_spawn() {
  "$@" {qb_session_lock_fd}>&- &
  qb_spawned_pid=$!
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
  qb_end_pid "$qb_session_wm"
  qb_end_pid "$qb_session_xvfb"
  qb_session_server="" qb_session_wm="" qb_session_xvfb=""
  if [ -n "$qb_session_lock_fd" ]; then
    exec {qb_session_lock_fd}>&-
    qb_session_lock_fd=""
  fi
  trap - EXIT HUP INT TERM
}
