# The resident tool started from its program folder with the shipped files,
# and Wine's own Notepad as the application the user works in: one instance
# only; the panel follows the foreground application and the rows of its
# table; taps on the panel's buttons edit Notepad's text while Notepad keeps
# the foreground.

e2e_tray_desktop
e2e_tool_folder
e2e_write_conf 'panel="notepad.exe","notepad.pnl",0,300,200' 'panel="NOTEPAD.EXE","general.pnl",0,-10000,-10000' \
  'panel="","general.pnl",0,-10000,-10000'
notepadPanel=$(e2e_panel_box notepad.pnl 300 200)
generalPanel=$(e2e_panel_box general.pnl 200 600)

e2e_start quillboard.exe
tool=$e2e_launched_pid
e2e_expect_window exists QBDPanel qbd
e2e_start quillboard.exe
qb_poll "$e2e_timeout_ms" e2e_launched_ended || e2e_abort "a second start ends at once"
qb_session_wait "$e2e_launched_pid"
e2e_check_equal "a second start ends with -1" 255 $?
e2e_launched_pid=$tool
if qb_child_running "$tool"; then e2e_ok "the first one runs on"; else e2e_fail "the first one runs on"; fi

e2e_start_notepad
e2e_expect_panel_at "Notepad in the foreground shows its panel at its stored place" "$notepadPanel"
e2e_screenshot "$(dirname "$QB_E2E_SHOT")/resident_panel_over_notepad.png" >/dev/null

e2e_launch_target "$(e2e_log_path qb-target)"
e2e_expect_panel_at "one of our windows in front switches to the fallback panel" "$generalPanel"
e2e_activate Notepad -
e2e_expect_panel_at "Notepad again brings its panel back" "$notepadPanel"

read -r left top _ <<<"$notepadPanel"
xdotool mousemove $((left + 404)) $((top + 64)) click 3
e2e_expect_panel_at "a right click on the panel steps to Notepad's next row" "$generalPanel"
xdotool mousemove 204 664 click 3
e2e_expect_panel_at "and the next one wraps around to the first" "$notepadPanel"
e2e_expect_foreground "Notepad kept the foreground" Notepad

e2e_type "abc"
e2e_expect_output "typed text reaches Notepad" "line abc" e2e_notepad_text
e2e_tap_button notepad.pnl BS
e2e_expect_output "the BS button deletes the last character" "line ab" e2e_notepad_text
e2e_tap_button notepad.pnl Enter
e2e_expect_output "the Enter button starts a new line" "line ab|line " e2e_notepad_text
e2e_type "d"
e2e_expect_output "typed text follows on the new line" "line ab|line d" e2e_notepad_text
# Wine's edit control keeps one undo step, which reaches back to the typed text.
e2e_tap_button notepad.pnl 元に戻す
e2e_expect_output "the undo button takes the edits back" "line abc" e2e_notepad_text
e2e_expect_foreground "Notepad is in the foreground after the taps" Notepad
