# Sourced by the end-to-end runner: a private desktop for Wine programs with a
# prefix of its own (the unit test runs keep a server alive on the other one,
# started without a display).
# Usage: source scripts/e2e-session.sh BUILD_DIR
#        qb_session_start LOG_FILE; qb_session_spawn CMD...; qb_session_stop

# A display of another DPI (QB_WINE_DPI) is a prefix of its own.
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh" "$1" "e2e${QB_WINE_DPI:+-dpi$QB_WINE_DPI}"

# qb_session_start LOG_FILE: one session at a time per build folder; the
# helpers' output goes to LOG_FILE. Sets DISPLAY.
qb_session_start() {
  local log=$1
  qb_session_lock 600 || { echo "another session holds $qb_build_dir" >&2; return 1; }
  trap qb_session_stop EXIT
  trap 'exit 130' HUP INT TERM
  # A session at another DPI has one scenario, which looks at the tray icon too.
  (unset DISPLAY; qb_prepare_prefix ${QB_WINE_DPI:+tray}) || return 1
  if ! { qb_start_display "$log" && qb_start_window_manager "$log" && qb_start_wine_server "$log"; }; then
    qb_session_stop
    return 1
  fi
}
