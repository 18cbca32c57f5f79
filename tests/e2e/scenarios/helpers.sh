# Helpers of the end-to-end scenarios, sourced by run.sh into the shell of each
# scenario, with the session up. Checks print "ok <check>" or "FAIL <check>"
# with what was seen; waits poll in short steps up to e2e_timeout_ms.
# From run.sh: QB_E2E_DIST (program folder), QB_E2E_TOOLS (qb_probe, qb_target),
# QB_E2E_WORK (this scenario's folder), QB_E2E_SHOT (its final screenshot).

# A bound for what should come, not a time anything takes: every wait ends
# once its condition holds, and a machine busy beside the suite (two cores,
# eight busy loops) stretches a program's start, WordPad's above all, to
# several seconds.
e2e_timeout_ms=20000
e2e_checks=0
e2e_failures=0
e2e_launched_pid=""
e2e_finish_hooks=()

e2e_ok() {
  e2e_checks=$((e2e_checks + 1))
  echo "ok $1"
}

# e2e_fail CHECK [DETAIL...]
e2e_fail() {
  e2e_checks=$((e2e_checks + 1))
  e2e_failures=$((e2e_failures + 1))
  echo "FAIL $1"
  shift
  [ $# -eq 0 ] || printf '    %s\n' "$@"
}

# e2e_abort CHECK [DETAIL...]: a failure after which the scenario cannot go on.
e2e_abort() {
  e2e_fail "$@"
  exit 1
}

# e2e_check_equal CHECK EXPECTED ACTUAL
e2e_check_equal() {
  if [ "$2" = "$3" ]; then e2e_ok "$1"; else e2e_fail "$1" "expected: $2" "got:      $3"; fi
}

# e2e_probe ARGS...: qb_probe's answer, without the CRs of the Wine console.
e2e_probe() {
  local answer status
  answer=$(wine "$QB_E2E_TOOLS/qb_probe.exe" "$@" 2>>"$QB_E2E_WORK/programs.out")
  status=$?
  printf '%s\n' "${answer//$'\r'/}"
  return $status
}

# e2e_window_field FIELD CLASS TITLE: one line of "qb_probe info", e.g.
# "client" gives "LEFT TOP RIGHT BOTTOM" in screen pixels.
e2e_window_field() {
  e2e_probe info "$2" "$3" | sed -n "s/^$1 //p"
}

# e2e_log_path NAME: a log file in the scenario's folder.
e2e_log_path() { echo "$QB_E2E_WORK/$1.log"; }

# e2e_winpath PATH: the Windows name of an absolute Linux path (drive Z: is /).
e2e_winpath() { local path=${1//\//\\}; echo "Z:$path"; }

e2e_exec_in_dist() {
  cd "$QB_E2E_DIST" && exec wine "$@" >>"$QB_E2E_WORK/programs.out" 2>&1
}

# e2e_start PROGRAM [ARG...]: starts PROGRAM (from the program folder, else
# one of the test tools, else one of Wine's own) in the program folder; its
# process id is in e2e_launched_pid.
e2e_start() {
  local path=$QB_E2E_DIST/$1
  [ -e "$path" ] || path=$QB_E2E_TOOLS/$1
  [ -e "$path" ] || path=$1
  shift
  qb_session_spawn e2e_exec_in_dist "$path" "$@"
  e2e_launched_pid=$qb_spawned_pid
}

e2e_launched_ended() { [ -n "$e2e_launched_pid" ] && ! qb_child_running "$e2e_launched_pid"; }

# e2e_wait_window STATE CLASS TITLE: waits until the window is in STATE
# (exists, visible, foreground), in slices so that the end of the program
# last started is noticed early.
e2e_wait_window() {
  local deadline=$(($(qb_now_ms) + e2e_timeout_ms))
  until e2e_probe wait "$1" "$2" "$3" 500 >/dev/null; do
    ! e2e_launched_ended && [ "$(qb_now_ms)" -lt "$deadline" ] || return 1
  done
}

# e2e_expect_window STATE CLASS TITLE: the window is in STATE; the scenario
# ends when it does not come to be.
e2e_expect_window() {
  local name="window $3 ($2) is $1"
  if e2e_wait_window "$@"; then
    e2e_ok "$name"
  elif ! e2e_launched_ended; then
    e2e_abort "$name" "not after $e2e_timeout_ms ms"
  else
    qb_session_wait "$e2e_launched_pid"
    e2e_abort "$name" "the program last started ended with exit code $?"
  fi
}

# e2e_launch CLASS TITLE PROGRAM [ARG...]: e2e_start, then waits until the
# program shows its window.
e2e_launch() {
  local class=$1 title=$2
  shift 2
  e2e_start "$@"
  e2e_expect_window visible "$class" "$title"
}

# e2e_activate CLASS TITLE: makes the window the foreground window the way a
# user does, through the window manager.
e2e_activate() {
  local xWindow
  xWindow=$(e2e_window_field xwindow "$1" "$2")
  [ -n "$xWindow" ] && [ "$xWindow" != 0x0 ] && xdotool windowactivate "$xWindow" 2>/dev/null
  if e2e_probe wait foreground "$1" "$2" "$e2e_timeout_ms" >/dev/null &&
    qb_poll "$e2e_timeout_ms" e2e_keys_reach_foreground; then
    e2e_ok "$2 is in the foreground"
  else
    e2e_fail "$2 is in the foreground" "foreground: $(e2e_probe foreground | tr '\n' ' ')"
  fi
}

# e2e_key KEY...: xdotool key names (a, shift+c, Return) pressed and released.
e2e_key() { xdotool key --delay 30 "$@"; }

# e2e_type TEXT
e2e_type() { xdotool type --delay 30 -- "$1"; }

# e2e_click X Y: a left click at screen pixels.
e2e_click() { xdotool mousemove "$1" "$2" click 1; }

e2e_has_line() { grep -qxF -- "$2" "$1" 2>/dev/null; }

# e2e_expect_line CHECK LOG LINE: waits for LINE to appear in LOG.
e2e_expect_line() {
  if qb_poll "$e2e_timeout_ms" e2e_has_line "$2" "$3"; then
    e2e_ok "$1"
  else
    e2e_fail "$1" "no line: $3" "in $2:" "$(tail -n 20 "$2" 2>/dev/null)"
  fi
}

e2e_matching_lines() { e2e_matching_lines_after "$1" 0 "$2"; }

# e2e_log_mark LOG: how many lines LOG has now; the checks named *_after look
# only at the lines written after such a mark.
e2e_log_mark() {
  local count
  count=$(wc -l 2>/dev/null <"$1")
  echo "${count:-0}"
}

# e2e_matching_lines_after LOG MARK PATTERN
e2e_matching_lines_after() { tail -n "+$(($2 + 1))" "$1" 2>/dev/null | grep -E -- "$3"; }

e2e_lines_after_are() { [ "$(e2e_matching_lines_after "$1" "$2" "$3")" = "$4" ]; }

# e2e_expect_lines CHECK LOG PATTERN LINE...: waits until the lines of LOG
# that match the extended regular expression PATTERN are exactly LINE..., in
# this order, nothing missing and nothing more.
e2e_expect_lines() { e2e_expect_lines_after "$1" "$2" 0 "${@:3}"; }

# e2e_expect_lines_after CHECK LOG MARK PATTERN LINE...: the same for the
# lines after MARK.
e2e_expect_lines_after() {
  local name=$1 log=$2 mark=$3 pattern=$4
  shift 4
  local expected
  expected=$(printf '%s\n' "$@")
  if qb_poll "$e2e_timeout_ms" e2e_lines_after_are "$log" "$mark" "$pattern" "$expected"; then
    e2e_ok "$name"
  else
    e2e_fail "$name" "expected:" "$@" "got:" "$(e2e_matching_lines_after "$log" "$mark" "$pattern")"
  fi
}

# e2e_count_lines_after LOG MARK LINE: how often LINE was written after MARK.
e2e_count_lines_after() { e2e_matching_lines_after "$1" "$2" ^ | grep -cxF -- "$3"; }

# e2e_line_runs LOG MARK PATTERN: the matching lines after MARK with each run
# of equal lines in a row as one "COUNT LINE".
e2e_line_runs() { e2e_matching_lines_after "$@" | uniq -c | sed 's/^ *//'; }

# e2e_runs_are LOG MARK PATTERN RUN...: each RUN is "COUNT LINE", or
# "COUNT+ LINE" for a run of at least COUNT.
e2e_runs_are() {
  local log=$1 mark=$2 pattern=$3
  shift 3
  local runs=() run count line wanted i=0
  mapfile -t runs < <(e2e_line_runs "$log" "$mark" "$pattern")
  [ ${#runs[@]} -eq $# ] || return 1
  for run in "$@"; do
    read -r count line <<<"${runs[i]}"
    wanted=${run%% *}
    [ "$line" = "${run#* }" ] || return 1
    if [ "${wanted%+}" != "$wanted" ]; then
      [ "$count" -ge "${wanted%+}" ] || return 1
    else
      [ "$count" -eq "$wanted" ] || return 1
    fi
    i=$((i + 1))
  done
}

# e2e_expect_runs_after CHECK LOG MARK PATTERN RUN...: waits until the lines
# after MARK that match PATTERN are exactly these runs of equal lines (see
# e2e_runs_are), for repeats whose number the system decides.
e2e_expect_runs_after() {
  local name=$1 log=$2 mark=$3 pattern=$4
  shift 4
  if qb_poll "$e2e_timeout_ms" e2e_runs_are "$log" "$mark" "$pattern" "$@"; then
    e2e_ok "$name"
  else
    e2e_fail "$name" "expected runs:" "$@" "got:" "$(e2e_line_runs "$log" "$mark" "$pattern")"
  fi
}

# e2e_screenshot [FILE]: the whole screen as PNG; prints the file name. The
# default name is new for every shot, also when it is taken in a subshell.
e2e_screenshot() {
  local file=${1:-$QB_E2E_WORK/shot-$(qb_now_ms).png}
  import -display "$DISPLAY" -window root "$file" && echo "$file"
}

# e2e_pixel SHOT X Y: "R G B" of one pixel, 0 to 255 each.
e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

e2e_near() { local d=$(($1 - $2)); ((d <= $3 && -d <= $3)); }

# e2e_check_pixel CHECK SHOT X Y R G B TOLERANCE: each component within
# TOLERANCE of the expected one.
e2e_check_pixel() {
  local name=$1 shot=$2 x=$3 y=$4 r g b
  read -r r g b <<<"$(e2e_pixel "$shot" "$x" "$y")"
  if [ -n "$b" ] && e2e_near "$r" "$5" "$8" && e2e_near "$g" "$6" "$8" && e2e_near "$b" "$7" "$8"; then
    e2e_ok "$name"
  else
    e2e_fail "$name" "pixel $x,$y of $shot is ${r:-?} ${g:-?} ${b:-?}, expected $5 $6 $7 +-$8"
  fi
}

# The key scenarios' panel host: the fixture panel with its key translations
# switched on and F1 (0x70) as tablet button 1.
e2e_panels_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../panels" && pwd)

# e2e_launch_translating_panel LOG [PANELFILE]: starts it on PANELFILE (the
# fixture panel by default), logging to LOG, and waits for its window.
# e2e_launch_target LOG: the ordinary application window "qb-target" that the
# scenarios send keys and clicks to, logging into LOG.
e2e_launch_target() {
  e2e_launch QbTarget qb-target qb_target.exe qb-target "$(e2e_winpath "$1")" 100 100 400 300
}

# The tail of a key line in qb_target's log: sent by this system, or not.
e2e_marked="ext=0 extra=0x51424b59"
e2e_marked_extended="ext=1 extra=0x51424b59"
e2e_plain="ext=0 extra=0x00000000"
# A typed A, as qb_target logs it.
e2e_typed_a=("WM_KEYDOWN vk=0x41 scan=0x1e $e2e_plain" "WM_CHAR code=0x61" "WM_KEYUP vk=0x41 scan=0x1e $e2e_plain")

e2e_launch_translating_panel() {
  e2e_launch QBDPanel qbd qb_panel_host.exe "$(e2e_winpath "${2:-$e2e_panels_dir/e2e.pnl}")" "$(e2e_winpath "$1")" \
    keytrans tabkeys=0x70
}

# The panel host's log lines of captured keys, without the notices of key 0
# that e2e_arm_key_capture posts itself.
e2e_captured_key_pattern='^captured vk=0x(0[1-9a-f]|[1-9a-f][0-9a-f]) '
e2e_capture_arms=0

# e2e_arm_key_capture LOG: arms the panel host's one-shot key capture and
# waits until it is armed. A capture notice of key 0 posted behind the request
# comes back in LOG once the host has handled both, since a window's posted
# messages keep their order; each call numbers its notice in the flag word.
e2e_arm_key_capture() {
  e2e_capture_arms=$((e2e_capture_arms + 1))
  e2e_probe post QBDPanel qbd 0x8001 0 0 >/dev/null
  e2e_probe post QBDPanel qbd "$(e2e_message MSG_KEY_CAPTURED)" 0 "$e2e_capture_arms" >/dev/null
  e2e_expect_line "the key capture is armed" "$1" "$(printf 'captured vk=0x00 flags=0x%02x' "$e2e_capture_arms")"
}

# Commands that undo what a scenario changed outside its folder, run at its end.
e2e_undo=()

# The scenario shell's exit: the final screenshot, then its programs end.
# A scenario passes when it made checks and none failed.
e2e_finish() {
  local status=$? undo
  import -display "$DISPLAY" -window root "$QB_E2E_SHOT" 2>/dev/null || echo "note: no screenshot $QB_E2E_SHOT"
  local hook
  for hook in "${e2e_finish_hooks[@]}"; do "$hook"; done
  qb_session_end_programs
  for undo in "${e2e_undo[@]}"; do eval "$undo"; done
  [ "$e2e_checks" -gt 0 ] || { echo "FAIL $QB_E2E_SCENARIO made no checks"; status=1; }
  [ "$e2e_failures" -eq 0 ] || status=1
  exit "$status"
}

# The fixture panels and their textures.
e2e_panels=$(cd "$(dirname "${BASH_SOURCE[0]}")/../panels" && pwd)

# e2e_launch_panel PANELFILE LOG [OPTION...]: the panel host on PANELFILE,
# writing LOG; waits until the panel window is shown.
e2e_launch_panel() {
  local panel=$1 log=$2
  shift 2
  e2e_launch QBDPanel qbd qb_panel_host.exe "$(e2e_winpath "$panel")" "$(e2e_winpath "$log")" "$@"
}

# e2e_close_launched CLASS TITLE: closes the window of the program last
# started and waits for that program to end.
e2e_close_launched() {
  e2e_probe post "$1" "$2" "$(e2e_message WmClose)" 0 0 >/dev/null
  qb_poll "$e2e_timeout_ms" e2e_launched_ended || e2e_abort "$2 ($1) closes" "still running"
  qb_session_wait "$e2e_launched_pid"
}

# e2e_panel_copy NAME POS: a copy of the fixture panel in the scenario's
# folder, placed at POS ("X,Y"), with the texture beside it; prints its path.
# The file is code page 932, so it is edited as bytes.
e2e_panel_copy() {
  local file=$QB_E2E_WORK/$1.pnl
  cp "$e2e_panels/cells.png" "$QB_E2E_WORK/"
  LC_ALL=C sed "s/^pos=[-0-9]*,[-0-9]*\r\$/pos=$2\r/" "$e2e_panels/e2e.pnl" >"$file"
  LC_ALL=C grep -q "^pos=$2"$'\r'"\$" "$file" || e2e_abort "panel copy $1 is at $2"
  echo "$file"
}

# e2e_panel_with NAME LINE...: a copy of the fixture panel in the scenario's
# folder with the ASCII records LINE... added at its end, the texture beside
# it; prints its path.
e2e_panel_with() {
  local file=$QB_E2E_WORK/$1.pnl
  shift
  cp "$e2e_panels/cells.png" "$QB_E2E_WORK/"
  { cat "$e2e_panels/e2e.pnl"; printf '%s\r\n' "$@"; } >"$file"
  echo "$file"
}

# e2e_pixels_match SHOT TOLERANCE "X Y R G B"...: every listed pixel of SHOT
# is within TOLERANCE of its colour; what was seen goes to e2e_pixels_seen.
e2e_pixels_match() {
  local shot=$1 tolerance=$2 format="" pixel x y r g b er eg eb
  shift 2
  for pixel in "$@"; do
    read -r x y _ <<<"$pixel"
    format+="%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]\n"
  done
  local seen=() i
  mapfile -t seen < <(convert "$shot" -format "$format" info: 2>/dev/null)
  e2e_pixels_seen=()
  for ((i = 1; i <= $#; i++)); do
    read -r x y er eg eb <<<"${!i}"
    read -r r g b <<<"${seen[i - 1]:-}"
    if [ -z "$b" ] || ! e2e_near "$r" "$er" "$tolerance" || ! e2e_near "$g" "$eg" "$tolerance" ||
      ! e2e_near "$b" "$eb" "$tolerance"; then
      e2e_pixels_seen+=("$x,$y is ${r:-?} ${g:-?} ${b:-?}, expected $er $eg $eb +-$tolerance")
    fi
  done
  [ ${#e2e_pixels_seen[@]} -eq 0 ]
}

# e2e_check_pixels CHECK SHOT TOLERANCE "X Y R G B"...: one check of many
# pixels of one screenshot.
e2e_check_pixels() {
  local name=$1
  shift
  if e2e_pixels_match "$@"; then e2e_ok "$name"; else e2e_fail "$name" "in $1:" "${e2e_pixels_seen[@]}"; fi
}

# e2e_expect_pixels CHECK TOLERANCE "X Y R G B"...: takes screenshots until
# the pixels match (the screen follows input after a repaint); the last one
# stays in e2e_last_shot for further checks of the same moment.
e2e_expect_pixels() {
  local name=$1 deadline=$(($(qb_now_ms) + e2e_timeout_ms))
  shift
  until e2e_last_shot=$(e2e_screenshot) && e2e_pixels_match "$e2e_last_shot" "$@"; do
    if [ "$(qb_now_ms)" -ge "$deadline" ]; then
      e2e_fail "$name" "not after $e2e_timeout_ms ms; in $e2e_last_shot:" "${e2e_pixels_seen[@]}"
      return 1
    fi
    sleep 0.05
  done
  e2e_ok "$name"
}

# e2e_dark_pixels SHOT X Y WIDTH HEIGHT: how many pixels of the rectangle are
# darker than mid grey.
e2e_dark_pixels() {
  convert "$1" -crop "${4}x${5}+$2+$3" +repage -colorspace Gray -threshold 50% \
    -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

# e2e_key_fence LOG: a marked F24 through the foreground application's queue
# (LOG is its log); once it has arrived, every key sent before it has too.
e2e_key_fence() {
  local before
  before=$(e2e_matching_lines "$1" '^WM_KEYUP vk=0x87 ' | wc -l)
  e2e_probe keys 0x51424B59 +0x87 -0x87 >/dev/null
  qb_poll "$e2e_timeout_ms" e2e_fence_passed "$1" $((before + 1)) ||
    e2e_abort "a fence key arrives" "in $1:" "$(tail -n 5 "$1")"
}

e2e_fence_passed() { [ "$(e2e_matching_lines "$1" '^WM_KEYUP vk=0x87 ' | wc -l)" -ge "$2" ]; }

e2e_output_is() {
  e2e_output_seen=$("${@:2}")
  [ "$e2e_output_seen" = "$1" ]
}

# e2e_expect_output CHECK EXPECTED CMD...: waits until CMD prints EXPECTED,
# for what another program is still about to change.
e2e_expect_output() {
  local name=$1
  shift
  if qb_poll "$e2e_timeout_ms" e2e_output_is "$@"; then
    e2e_ok "$name"
  else
    e2e_fail "$name" "expected: $1" "got:      $e2e_output_seen"
  fi
}

# The resident tool's scenarios.

# e2e_tray_desktop: this scenario's programs run in a Wine prefix of their own
# whose tray icons dock into a real XEmbed tray (Debian's trayer, at the top
# right of the screen) as in a user's notification area; the session's prefix
# keeps Wine's tray off. Its server is ended with the scenario.
e2e_tray_desktop() {
  export WINEPREFIX=$qb_build_dir/e2e-tray-wineprefix
  (unset DISPLAY; qb_prepare_prefix tray) >>"$QB_E2E_WORK/programs.out" 2>&1 || e2e_abort "the tray prefix is made"
  wineserver -p 60
  e2e_finish_hooks+=(e2e_end_tray_server)
  e2e_start_tray
}

# e2e_start_tray: that tray on the screen, for a prefix whose tray icons dock.
e2e_start_tray() {
  qb_session_spawn qb_exec_tray >>"$QB_E2E_WORK/programs.out" 2>&1
  qb_poll "$e2e_timeout_ms" qb_tray_ready || e2e_abort "the tray is on the screen"
}

e2e_tray_width=$qb_tray_width
e2e_tray_height=$qb_tray_height
e2e_tray_left=$((1024 - e2e_tray_width))

e2e_end_tray_server() { wineserver -k 2>/dev/null; }

# e2e_tool_folder: a program folder for this scenario, so that what the tool
# writes stays here: the deliverables of the build and the shipped files (the
# build's program folder keeps what the user's runs saved); e2e_start starts
# programs in it from now on. Its name has a blank, as under Program Files,
# so that a path the tool passes on unquoted shows.
e2e_tool_folder() {
  local folder="$QB_E2E_WORK/program folder"
  rm -rf "$folder"
  mkdir -p "$folder" && cp "$QB_E2E_DIST"/*.exe "$QB_E2E_DIST"/*.dll "$folder"/ &&
    cp -r "$e2e_shipped"/. "$folder"/ || e2e_abort "the program folder is made"
  QB_E2E_DIST=$folder
}

# What the program folder ships with.
e2e_shipped=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../data" && pwd)

# e2e_start_notepad: Wine's own Notepad, the application the user works in,
# by its full path: a bare name runs it through start.exe, whose process id
# would not be Notepad's.
e2e_start_notepad() {
  qb_session_spawn e2e_exec_in_dist 'C:\windows\system32\notepad.exe'
  e2e_notepad_pid=$qb_spawned_pid
  e2e_probe wait foreground Notepad - "$e2e_timeout_ms" >/dev/null && e2e_foreground_takes_keys ||
    e2e_abort "Notepad is in the foreground"
}

# e2e_foreground_takes_keys: the X focus is on the foreground window, and its
# program has handled the focus change. Wine brings a program's key state into
# line with the X keyboard when it handles its X focus, and lets go of every
# key that only SendInput pressed: a Shift the tool holds when Notepad handles
# its focus late is gone before the letter. A key typed on the X display
# reaches the program after its focus events, and its arrival moves the
# system's last input time.
e2e_foreground_takes_keys() {
  qb_poll "$e2e_timeout_ms" e2e_keys_reach_foreground && e2e_x_input_handled key shift
}

# e2e_x_input_handled XDOTOOL_COMMAND...: input on the X display, once the
# program it reaches has handled it: Wine hands it to the system, and moves
# the system's last input time, only then.
e2e_x_input_handled() {
  local before
  before=$(e2e_probe lastinput)
  xdotool "$@"
  qb_poll "$e2e_timeout_ms" e2e_input_since "$before"
}

e2e_input_since() { [ "$(e2e_probe lastinput)" != "$1" ]; }

# e2e_pointer_over X Y: the X pointer at X Y, once the program whose window is
# there has handled its coming. The pointer entering a window makes Wine bring
# that program's key state into line with the X keyboard, as a focus change
# does (above), which must not come after a press there that holds a key. The
# second move proves the entering handled too, which the X display tells
# before it. The first starts from a place off both, so that each one moves.
e2e_pointer_over() {
  xdotool mousemove $(($1 - 2)) "$2"
  e2e_x_input_handled mousemove $(($1 - 1)) "$2" && e2e_x_input_handled mousemove "$1" "$2"
}

# e2e_notepad_text: Notepad's text, one "line TEXT" per line.
e2e_notepad_text() { e2e_probe text Notepad - | grep '^line ' | paste -sd'|'; }

# e2e_write_conf LINE...: the program folder's qbdconf.ini, the given records
# with CR LF (ASCII, so the same in code page 932).
e2e_write_conf() { printf '%s\r\n' "$@" >"$QB_E2E_DIST/qbdconf.ini"; }

# e2e_panel_file PANEL: PANEL if it is a path, else the file of that name in
# the program folder's panel folder.
e2e_panel_file() { if [[ $1 == */* ]]; then echo "$1"; else echo "$QB_E2E_DIST/panel/$1"; fi; }

# e2e_button_centre PANEL CAPTION: "X Y" of the centre of the button with this
# caption, relative to the panel, so that the scenarios follow the layout of
# the panel file.
e2e_button_centre() {
  iconv -f CP932 -t UTF-8 "$(e2e_panel_file "$1")" | tr -d '\r' | awk -v caption="$2" '
    /^btn=/ { line = substr($0, 5); open = index(line, "\""); rest = substr(line, open + 1)
              if (substr(rest, 1, index(rest, "\"") - 1) != caption) next
              split(substr(line, 1, open - 1), f, ","); print int(f[1] + f[3] / 2), int(f[2] + f[4] / 2); exit }'
}

# e2e_panel_box PANEL LEFT TOP: "LEFT TOP RIGHT BOTTOM" of that panel shown
# with its top left corner at LEFT TOP, by the size in its file.
e2e_panel_box() {
  local width height
  IFS=, read -r width height <<<"$(tr -d '\r' <"$(e2e_panel_file "$1")" | sed -n 's/^size=//p')"
  echo "$2 $3 $(($2 + width)) $(($3 + height))"
}

# e2e_panel_rect: "LEFT TOP RIGHT BOTTOM" of the tool's panel window.
e2e_panel_rect() { e2e_window_field rect QBDPanel qbd; }

# e2e_expect_panel_at CHECK "LEFT TOP RIGHT BOTTOM" [MS]: waits until the panel
# is shown there.
e2e_expect_panel_at() {
  local saved=$e2e_timeout_ms
  e2e_timeout_ms=${3:-$e2e_timeout_ms}
  e2e_expect_output "$1" "1 $2" e2e_shown_panel_rect
  e2e_timeout_ms=$saved
}

e2e_shown_panel_rect() { echo "$(e2e_window_field visible QBDPanel qbd) $(e2e_panel_rect)"; }

# e2e_tap_button PANEL CAPTION [LEFT TOP]: a tap with the pen (the X pointer)
# on that button of the panel shown, at LEFT TOP or where its window is.
e2e_tap_button() {
  local left=${3:-} top=${4:-} x y
  [ -n "$top" ] || read -r left top _ <<<"$(e2e_panel_rect)"
  read -r x y <<<"$(e2e_button_centre "$1" "$2")"
  [ -n "$y" ] || e2e_abort "$1 has a button $2"
  e2e_click $((left + x)) $((top + y))
}

# e2e_expect_foreground CHECK CLASS: the foreground window is of CLASS, once
# Wine has settled a click into the tray (its docking window may hold the
# foreground a moment).
e2e_expect_foreground() { e2e_expect_output "$1" "class $2" e2e_foreground_class; }

# The tray icon's cells: S (Shift), 1 (setting 1), C (Ctrl), A (Alt), coloured
# while their state holds.
e2e_icon_grey="150 150 150"
e2e_icon_shift="255 140 0"
e2e_icon_setting1="0 170 60"
e2e_icon_ctrl="40 100 230"
e2e_icon_alt="230 200 0"

# e2e_tray_icon_box SHOT: "LEFT TOP WIDTH HEIGHT" on the screen of what the
# tray shows besides its background, empty when it shows nothing.
e2e_tray_icon_box() {
  local box
  box=$(convert "$1" -crop "${e2e_tray_width}x${e2e_tray_height}+${e2e_tray_left}+0" +repage -fuzz 8% -trim \
    -format '%X %Y %w %h' info: 2>/dev/null)
  read -r x y w h <<<"${box//+/}"
  # A tray without icons trims to a single pixel.
  [ -n "$h" ] && [ "$w" -gt 4 ] && echo "$((e2e_tray_left + x)) $y $w $h"
}

e2e_tray_icon_shown() { e2e_tray_icon_box "$(e2e_screenshot)" >/dev/null; }

e2e_tray_icon_gone() { ! e2e_tray_icon_shown; }

# e2e_balloon_shown: a balloon is open under the tray icon, whose light face
# covers a strip of the black desktop there. Wine shows one 3 to 4 s after
# it is asked for and takes it away after 10 s.
e2e_balloon_shown() {
  local x y w h shot
  read -r x y w h <<<"$e2e_tray_icon"
  shot=$(e2e_screenshot) || return 1
  [ "$(e2e_dark_pixels "$shot" $((x - 200)) $((y + h + 24)) 200 20)" -lt 2000 ]
}

e2e_balloon_gone() { ! e2e_balloon_shown; }

# e2e_find_tray_icon: waits for the icon and keeps its place in e2e_tray_icon.
e2e_find_tray_icon() {
  qb_poll "$e2e_timeout_ms" e2e_tray_icon_shown || e2e_abort "the tray icon is shown"
  e2e_tray_icon=$(e2e_tray_icon_box "$(e2e_screenshot)")
  e2e_ok "the tray icon is shown at $e2e_tray_icon"
}

# e2e_icon_cells BOX S ONE C A: the pixel specs of e2e_pixels_match for the
# frame corner of each cell of the tray icon shown in BOX, each given as
# "R G B".
e2e_icon_cells() {
  local x y w h
  read -r x y w h <<<"$1"
  shift
  echo "$x $y $1"
  echo "$((x + w - 1)) $y $2"
  echo "$x $((y + h - 1)) $3"
  echo "$((x + w - 1)) $((y + h - 1)) $4"
}

# e2e_tray_icon_is S ONE C A: the icon on the screen now shows these cells,
# found where it is in the same screenshot: under load the tray moves an
# icon some pixels while it lays it out, seconds after it showed.
e2e_tray_icon_is() {
  local shot cells=()
  shot=$(e2e_screenshot) || return 1
  mapfile -t cells < <(e2e_icon_cells "$(e2e_tray_icon_box "$shot")" "$@")
  e2e_pixels_match "$shot" 40 "${cells[@]}"
}

# e2e_expect_tray_icon CHECK S ONE C A
e2e_expect_tray_icon() {
  local name=$1
  shift
  if qb_poll "$e2e_timeout_ms" e2e_tray_icon_is "$@"; then
    e2e_ok "$name"
  else
    e2e_fail "$name" "not after $e2e_timeout_ms ms:" "${e2e_pixels_seen[@]}"
  fi
}

# e2e_click_tray_icon BUTTON: a click with mouse button 1 (left) or 3 (right).
e2e_click_tray_icon() {
  local x y w h
  read -r x y w h <<<"$e2e_tray_icon"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"
}

# e2e_open_tray_menu CHECK: a right click on the tray icon, waited for until
# the tool's menu shows and takes the keys. Wine's menu takes every mouse
# move it handles, also the one it makes itself when it grabs the pointer,
# for the pointer leaving its items, and drops the item that the keys had
# chosen; under load that move comes after the first keys. So the pointer is
# moved onto the first item and off again, each seen on the screen, and the
# keys come after every move.
e2e_open_tray_menu() {
  local failures=$e2e_failures x y w h
  e2e_click_tray_icon 3
  e2e_expect_menus "$1" 1
  read -r x y w h <<<"$e2e_tray_icon"
  e2e_menu_pointer_fence $((x + w / 2)) $((y + h / 2))
  # A menu that never came is rare; the window in front then tells more.
  [ "$e2e_failures" -eq "$failures" ] || e2e_probe foreground | sed 's/^/    /'
}

# e2e_expect_menus CHECK COUNT: waits until COUNT menus are open (a submenu
# counts), with the keys going to the menu's owner.
e2e_expect_menus() {
  e2e_expect_output "$1" "$2" e2e_menu_count
  e2e_keys_to_foreground
}

# e2e_keys_to_foreground: the X focus on the foreground window, where Windows
# sends the keys. Wine asks the window manager to activate the window it
# makes the foreground, with the time of the last X event its process saw;
# openbox refuses a time older than its last activation (Notepad's, by the
# scenario), and the X focus, and with it the keys, stays behind. The
# scenario then moves the X focus itself.
e2e_keys_to_foreground() {
  e2e_keys_reach_foreground && return 0
  xdotool windowfocus "$(e2e_probe foreground | sed -n 's/^xwindow //p')" 2>/dev/null
  qb_poll "$e2e_timeout_ms" e2e_keys_reach_foreground ||
    echo "note: the X focus $(xdotool getwindowfocus) stays off the foreground window:" $(e2e_probe foreground)
}

# e2e_menu_pointer_fence X Y: the pointer onto the first item of the newest
# menu until it is lit, then to X Y outside the menu until it is not.
e2e_menu_pointer_fence() {
  local left top right bottom
  read -r left top right bottom <<<"$(e2e_open_menus | head -n 1)"
  [ -n "$bottom" ] || return 0
  e2e_menu_item_spot="$((left + 4)) $((top + 8))"
  xdotool mousemove $(((left + right) / 2)) $((top + 8))
  qb_poll "$e2e_timeout_ms" e2e_menu_item_lit || e2e_fail "the first menu item lights under the pointer"
  xdotool mousemove "$1" "$2"
  qb_poll "$e2e_timeout_ms" e2e_menu_item_unlit || e2e_fail "the first menu item goes out with the pointer"
}

# The colour of a lit menu item in Wine's default look.
e2e_menu_highlight="48 150 250"

# e2e_menu_item_lit: the pixel e2e_menu_item_spot, in the first item's margin,
# has the highlight's colour.
e2e_menu_item_lit() { e2e_pixels_match "$(e2e_screenshot)" 40 "$e2e_menu_item_spot $e2e_menu_highlight"; }

e2e_menu_item_unlit() { ! e2e_menu_item_lit; }

# e2e_keys_reach_foreground: X keys go to the foreground window. Wine hands a
# key to the window whose X window has the X focus, which follows the
# foreground only once the window manager has moved it; keys typed before
# that go to the window in front before, Notepad under the tool's menu.
e2e_keys_reach_foreground() {
  [ "$(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null)")" = "$(e2e_probe foreground | sed -n 's/^xwindow //p')" ]
}

# e2e_open_menus: "LEFT TOP RIGHT BOTTOM" of each open popup menu, top-most first.
e2e_open_menus() { e2e_probe menus | sed -n 's/^menu //p'; }

e2e_menu_count() { e2e_open_menus | grep -c .; }

e2e_foreground_class() { e2e_probe foreground | grep '^class '; }

# e2e_probe_text TEXT: TEXT as qb_probe prints it: code page 932, with every
# byte outside printable ASCII (and the backslash) as \xHH.
e2e_probe_text() {
  printf '%s' "$1" | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -s ' \n' '\n\n' | sed '/^$/d' |
    while read -r byte; do
      if [ $((16#$byte)) -ge 32 ] && [ $((16#$byte)) -lt 127 ] && [ "$byte" != 5c ]; then
        printf "\\x$byte"
      else
        printf '\\x%s' "$byte"
      fi
    done
}

# e2e_text_of PROBE_TEXT: the text that qb_probe printed, back in UTF-8.
e2e_text_of() { printf '%b' "$1" | iconv -f CP932 -t UTF-8; }

# e2e_item_field FIELD CLASS TITLE ID: one line of "qb_probe item", e.g.
# "title" gives a dialog control's text, "checked" 1 or 0.
e2e_item_field() {
  e2e_probe item "$2" "$3" "$4" | sed -n "s/^$1 //p"
}

# The editor's dialogs are of the system's dialog class.
e2e_dialog_class='#32770'

# The programs' id headers: every *_ids.h of the program's core folder.
e2e_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
declare -A e2e_id_folders=([tool]=resident/core [editor]=qbdedit/core)
# The system's dialog ids the scenarios press or read (winuser.h, colordlg.h).
declare -A e2e_system_ids=([IDOK]=1 [IDCANCEL]=2 [IDYES]=6 [IDNO]=7 [COLOR_RED]=706 [COLOR_GREEN]=707 [COLOR_BLUE]=708)
# The scenario's own shell, which a failed lookup ends.
e2e_scenario_shell=$BASHPID

# e2e_id PROGRAM NAME: the number of the control, dialog or menu id NAME in
# the id headers of PROGRAM (tool or editor), or of the system's dialogs for
# any PROGRAM and for "system". A name the headers do not hold exactly once
# ends the scenario.
e2e_id() {
  local folder=${e2e_id_folders[$1]:-} values=""
  if [ -n "${e2e_system_ids[$2]:-}" ]; then echo "${e2e_system_ids[$2]}"; return; fi
  [ -z "$folder" ] || values=$(sed -n -E "s/^#define $2[[:space:]]+([0-9]+)([[:space:]].*)?\$/\1/p" "$e2e_source/$folder"/*_ids.h)
  e2e_found_once "the $1's id headers ($folder/*_ids.h) define $2 once" "$values"
}

# e2e_message NAME: the number of the window message NAME (WmClose,
# MSG_KEY_CAPTURED ...) as engine/core/window_messages.h gives it; a name it
# does not hold ends the scenario.
e2e_message() {
  local header=$e2e_source/engine/core/window_messages.h value user
  value=$(sed -n -E "s/^constexpr unsigned $1 = (0x[0-9A-Fa-f]+|WmUser \+ [0-9]+);\$/\1/p" "$header")
  user=$(sed -n -E 's/^constexpr unsigned WmUser = (0x[0-9A-Fa-f]+);$/\1/p' "$header")
  [ -z "$value" ] || value=$((${value//WmUser/$user}))
  e2e_found_once "$header defines $1 once" "$value"
}

# e2e_found_once WHAT VALUES: prints the one value a lookup found; with none or
# several, the scenario ends failed, even when the lookup runs inside $(...).
e2e_found_once() {
  if [ -z "$2" ] || [ "$(wc -l <<<"$2")" -ne 1 ]; then
    printf '%s\n' "FAIL $1" "    found: ${2//$'\n'/ }" >&2
    kill -TERM "$e2e_scenario_shell"
    exit 1
  fi
  echo "$2"
}

# e2e_item_centre CLASS TITLE ID: "X Y", the middle of a dialog control in
# screen pixels.
e2e_item_centre() {
  local left top right bottom
  read -r left top right bottom <<<"$(e2e_item_field rect "$@")"
  [ -n "$bottom" ] && echo "$(((left + right) / 2)) $(((top + bottom) / 2))"
}

# e2e_click_item CLASS TITLE ID: a left click in the middle of the control.
e2e_click_item() {
  local centre
  centre=$(e2e_item_centre "$@") || return 1
  [ -n "$centre" ] || e2e_abort "control $3 of $2 is there"
  e2e_click $centre
}

# e2e_click_caption CLASS TITLE CAPTION: a left click on the control that
# shows CAPTION, as a user finds a button; there must be one.
e2e_click_caption() {
  local ids
  ids=$(e2e_probe caption "$1" "$2" "$3" | sed -n 's/^id //p')
  [ -n "$ids" ] && [ "$(wc -l <<<"$ids")" -eq 1 ] || e2e_abort "$2 has one control captioned $3" "ids: ${ids//$'\n'/ }"
  e2e_click_item "$1" "$2" "$ids"
}

# e2e_read_places CLASS TITLE: "LEFT TOP RIGHT BOTTOM" of each control of the
# window, by id, into e2e_places.
declare -A e2e_places
e2e_read_places() {
  local id place
  e2e_places=()
  while read -r id place; do e2e_places[$id]=$place; done < <(e2e_probe controls "$1" "$2" | sed -n 's/^control //p')
}

# e2e_beside LEFT_ID RIGHT_ID [GAP]: after e2e_read_places, the two controls
# stand in one row, the first left of the second by less than GAP pixels
# (12), as the layout pairs a box with its button or neighbour.
e2e_beside() {
  local l1 t1 r1 l2 t2
  read -r l1 t1 r1 _ <<<"${e2e_places[$1]:-}"
  read -r l2 t2 _ <<<"${e2e_places[$2]:-}"
  [ -n "$t1" ] && [ "$t1" = "$t2" ] && [ "$r1" -le "$l2" ] && [ $((l2 - r1)) -lt "${3:-12}" ]
}

# e2e_retype CLASS TITLE ID TEXT: as a user does it: a click into the box,
# its text deleted from the end key by key, then TEXT typed.
e2e_retype() {
  local old count keys=()
  old=$(e2e_item_field text "$1" "$2" "$3")
  e2e_click_item "$1" "$2" "$3"
  e2e_key End
  for ((count = 0; count < ${#old}; count++)); do keys+=(BackSpace); done
  [ ${#keys[@]} -eq 0 ] || e2e_key "${keys[@]}"
  [ -z "$4" ] || e2e_type "$4"
}

# e2e_expect_item CHECK FIELD CLASS TITLE ID EXPECTED: waits until the
# control's FIELD (text, checked, rect ...) is EXPECTED.
e2e_expect_item() {
  e2e_expect_output "$1" "$6" e2e_item_field "$2" "$3" "$4" "$5"
}

# e2e_expect_message TEXT: waits for a message box showing TEXT, or TEXT as
# its first line; its title goes to e2e_message_title, its owner's handle to
# e2e_message_owner, its whole text (UTF-8) to e2e_message_text.
e2e_expect_message() {
  local answer title name="the message \"$1\" is shown"
  if qb_poll "$e2e_timeout_ms" e2e_probe textwindow "$1" >/dev/null; then
    answer=$(e2e_probe textwindow "$1")
    e2e_message_title=$(sed -n 's/^title //p' <<<"$answer")
    e2e_message_owner=$(sed -n 's/^owner //p' <<<"$answer")
    e2e_message_text=$(e2e_text_of "$(sed -n 's/^text //p' <<<"$answer")")
    # Its text is there while the message box still lays itself out, hidden;
    # the user sees it once it shows where the X display has it.
    title=$(e2e_text_of "$e2e_message_title")
    if qb_poll "$e2e_timeout_ms" e2e_window_settled "$e2e_dialog_class" "$title"; then
      e2e_ok "$name"
    else
      answer=$(e2e_probe info "$e2e_dialog_class" "$title")
      e2e_fail "$name" "shown: $(tr '\n' ' ' <<<"$answer")" \
        "on the X display at $(e2e_x_origin "$(sed -n 's/^xwindow //p' <<<"$answer")")"
    fi
    # The window manager may have kept the X focus on the application, as
    # for a menu; a click on the message would then first have to take it.
    e2e_keys_to_foreground
  else
    e2e_abort "$name" "not after $e2e_timeout_ms ms"
  fi
}

# e2e_window_settled CLASS TITLE: the window is visible, and its client area
# is where its X window is on the X display. The window manager may place a
# window elsewhere than the program asked; Wine takes the place from its
# configure notice, and a click aimed by the window's rectangle before that
# misses it.
e2e_window_settled() {
  local info left top
  info=$(e2e_probe info "$1" "$2") || return 1
  [ "$(sed -n 's/^visible //p' <<<"$info")" = 1 ] || return 1
  read -r left top _ <<<"$(sed -n 's/^client //p' <<<"$info")"
  [ "$(e2e_x_origin "$(sed -n 's/^xwindow //p' <<<"$info")")" = "$left $top" ]
}

# e2e_x_origin XWINDOW: "X Y", where the X window is on the X display.
e2e_x_origin() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd' '; }

# e2e_dismiss_message [SHOT]: a click on the OK button of the message box last
# seen; with SHOT, the message is first shot as SHOT.png.
e2e_dismiss_message() {
  local title
  [ $# -eq 0 ] || e2e_shot "$1"
  title=$(e2e_text_of "$e2e_message_title")
  e2e_click_item "$e2e_dialog_class" "$title" "$(e2e_id system IDOK)"
  qb_poll "$e2e_timeout_ms" e2e_window_gone "$e2e_dialog_class" "$title" || e2e_fail "the message box closes"
}

e2e_window_gone() { ! e2e_probe find "$1" "$2" >/dev/null; }

# e2e_editor_title FILE: the editor's caption for a document FILE, or for an
# untitled one without FILE.
e2e_editor_title() { if [ $# -eq 0 ]; then echo QBDEdit; else echo "QBDEdit - $1"; fi; }

# e2e_launch_editor TITLE [ARG...]: the editor started in the program folder,
# waited for until its main dialog shows TITLE.
e2e_launch_editor() {
  local title=$1
  shift
  e2e_launch "$e2e_dialog_class" "$title" qbdedit.exe "$@"
}

# e2e_expect_exit CHECK CODE: the program last started ends with CODE.
e2e_expect_exit() {
  if ! qb_poll "$e2e_timeout_ms" e2e_launched_ended; then
    e2e_fail "$1" "still running after $e2e_timeout_ms ms"
    return
  fi
  qb_session_wait "$e2e_launched_pid"
  e2e_check_equal "$1" "$2" "$?"
}

# e2e_shot NAME: a screenshot of the screen now, as NAME.png beside the
# scenarios' final ones; the scenario's own name is taken by its end shot.
e2e_shot() {
  [ "$1" != "$QB_E2E_SCENARIO" ] || e2e_abort "a shot named $1 would be overwritten by the end shot"
  e2e_screenshot "$(dirname "$QB_E2E_SHOT")/$1.png" >/dev/null
}

# e2e_choose_file DIALOG_TITLE PATH [SHOT]: types PATH into the open or save
# dialog of that title, as a user does, and waits until the dialog is gone;
# with SHOT, the dialog is first shot as SHOT.png.
e2e_choose_file() {
  e2e_expect_window visible "$e2e_dialog_class" "$1"
  [ $# -lt 3 ] || e2e_shot "$3"
  e2e_type "$2"
  e2e_key Return
  qb_poll "$e2e_timeout_ms" e2e_window_gone "$e2e_dialog_class" "$1" ||
    e2e_fail "the dialog $1 closes" "see $(e2e_screenshot)"
}

e2e_writable() { touch "$1/.probe" 2>/dev/null && rm -f "$1/.probe"; }

# e2e_make_unwritable FOLDER: no file can be created in FOLDER any more, for
# the superuser too (made immutable then), until e2e_make_writable.
e2e_make_unwritable() {
  chmod a-w "$1"
  e2e_writable "$1" && chattr +i "$1" 2>/dev/null
  e2e_undo+=("e2e_make_writable '$1'")
  ! e2e_writable "$1" || e2e_abort "$1 can be made unwritable"
}

e2e_make_writable() {
  chattr -i "$1" 2>/dev/null
  chmod u+w "$1"
}

# The editor's list views and combo boxes.

# e2e_list_rows CLASS TITLE ID: "TEXT|TEXT..." of each row of a list view, in
# UTF-8, one line per row.
e2e_list_rows() {
  local line
  e2e_probe rows "$@" | sed -n 's/^row [0-9]* [01] [-0-9]* [-0-9]* [-0-9]* [-0-9]* //p' |
    while IFS= read -r line; do e2e_text_of "$line"; echo; done
}

# e2e_selected_row CLASS TITLE ID: the index of the selected row, or nothing.
e2e_selected_row() { e2e_probe rows "$@" | sed -n 's/^row \([0-9]*\) 1 .*/\1/p'; }

# e2e_expect_rows CHECK CLASS TITLE ID ROW...: waits until the list shows
# exactly these rows.
e2e_expect_rows() {
  local name=$1 class=$2 title=$3 id=$4
  shift 4
  e2e_expect_output "$name" "$(printf '%s\n' "$@")" e2e_list_rows "$class" "$title" "$id"
}

# e2e_click_row CLASS TITLE ID ROW [COUNT]: a click (COUNT 2: a double click)
# on the left part of the row.
e2e_click_row() {
  local left top bottom
  read -r _ _ _ left top _ bottom _ <<<"$(e2e_probe rows "$1" "$2" "$3" | grep "^row $4 ")"
  [ -n "$bottom" ] || e2e_abort "list $3 of $2 has a row $4"
  xdotool mousemove $((left + 20)) $(((top + bottom) / 2)) click --repeat "${5:-1}" --delay 80 1
}

# e2e_choose_entry CLASS TITLE ID TEXT: the combo box's list dropped with a
# click on its arrow, scrolled so that the entry TEXT shows, then a click on
# that entry, as a user chooses it.
e2e_choose_entry() {
  local index left top right bottom height topIndex
  index=$(e2e_probe combo "$1" "$2" "$3" | grep -n -m 1 -xF "entry $(e2e_probe_text "$4")" | cut -d: -f1)
  [ -n "$index" ] || e2e_abort "combo box $3 of $2 offers $4"
  index=$((index - 1))
  read -r left top right bottom <<<"$(e2e_item_field rect "$1" "$2" "$3")"
  xdotool mousemove $((right - 6)) $(((top + bottom) / 2)) click 1
  qb_poll "$e2e_timeout_ms" e2e_combo_dropped "$1" "$2" "$3" || e2e_abort "the list of combo box $3 drops down"
  read -r left top right bottom height topIndex <<<"$(e2e_probe combo "$1" "$2" "$3" "$index" | sed -n 's/^list //p')"
  xdotool mousemove $((left + 10)) $((top + 2 + (index - topIndex) * height + height / 2)) click 1
}

e2e_combo_dropped() { e2e_probe combo "$@" | grep -qx "dropped 1"; }

# The room a list view needs beside a cell's text, and its header beside a
# column's title (three edges on either side), to draw them whole under Wine.
e2e_list_text_padding=12

# e2e_clipped_cells CLASS TITLE ID: "title COLUMN" or "ROW COLUMN" of each
# column title and cell of the list view whose text does not fit its column.
e2e_clipped_cells() {
  e2e_probe columns "$@" | awk -v pad="$e2e_list_text_padding" '
    $1 == "column" { width[$2] = $3 }
    $1 == "title" && $3 + pad > width[$2] { print "title", $2 }
    $1 == "cell" && $4 + pad > width[$3] { print $2, $3 }'
}

# e2e_expect_unclipped CHECK CLASS TITLE ID: every column's title and cells fit it.
e2e_expect_unclipped() { e2e_expect_output "$1" "" e2e_clipped_cells "$2" "$3" "$4"; }

# e2e_dialog_comes_and_goes APP_CLASS PANEL LEFT TOP BUTTON TITLE: the
# panel's button opens the application's dialog TITLE, Esc on the panel
# closes it again and the application is in front again.
e2e_dialog_comes_and_goes() {
  local app=$1 panel=$2 left=$3 top=$4
  e2e_tap_button "$panel" "$5" "$left" "$top"
  e2e_expect_window foreground "$e2e_dialog_class" "$6"
  e2e_tap_button "$panel" Esc "$left" "$top"
  e2e_expect_output "Esc closes the dialog $6" 1 e2e_dialog_gone "$6"
  e2e_expect_window foreground "$app" -
}
e2e_dialog_gone() { e2e_probe find "$e2e_dialog_class" "$1" >/dev/null; echo $?; }
