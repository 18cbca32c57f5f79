# Key translation of the fixture panel with the real hook library, typed on
# the X keyboard into an ordinary window: Q becomes Ctrl+Z, also while it
# repeats; W latches X down and up on its releases; F1, tablet button 1,
# becomes Enter; E (a record added to a copy of the panel) becomes
# Shift+Left, the arrow with the extended flag of a typed arrow, which tells
# it from numeric-pad 4, and the letters and modifiers without it; events that
# carry our marker pass untranslated, unmarked injected ones are translated
# like typed ones; when the host removes its hooks, the X still latched goes
# up. The output reaches the window with the marker; Wine reports left Ctrl as
# the generic Ctrl key.

log=$(e2e_log_path qb-target)
hostLog=$(e2e_log_path panel-host)
e2e_launch_target "$log"
e2e_launch_translating_panel "$hostLog" "$(e2e_panel_with shift-left key=69,37,2)"
e2e_activate QbTarget qb-target

ctrlDown="WM_KEYDOWN vk=0x11 scan=0x1d $e2e_marked"
ctrlUp="WM_KEYUP vk=0x11 scan=0x1d $e2e_marked"
zDown="WM_KEYDOWN vk=0x5a scan=0x2c $e2e_marked"
zUp="WM_KEYUP vk=0x5a scan=0x2c $e2e_marked"
ctrlZ="WM_CHAR code=0x1a"
keys='^WM_(SYS)?KEY'

mark=$(e2e_log_mark "$log")
e2e_key q
e2e_expect_lines_after "a typed Q arrives as Ctrl+Z and never as Q" "$log" "$mark" . \
  "$ctrlDown" "$zDown" "$ctrlZ" "$zUp" "$ctrlUp"

z_repeated() { [ "$(e2e_count_lines_after "$log" "$mark" "$zDown")" -ge 3 ]; }
mark=$(e2e_log_mark "$log")
xdotool keydown q
qb_poll "$e2e_timeout_ms" z_repeated || e2e_fail "a held Q repeats" "Z down $(e2e_count_lines_after "$log" "$mark" "$zDown") times"
xdotool keyup q
e2e_expect_runs_after "a repeating Q repeats Z alone; Ctrl goes down once and up at the end" "$log" "$mark" "$keys" \
  "1 $ctrlDown" "3+ $zDown" "1 $zUp" "1 $ctrlUp"

mark=$(e2e_log_mark "$log")
xdotool keydown w
e2e_key a
e2e_expect_lines_after "pressing W sends nothing" "$log" "$mark" . "${e2e_typed_a[@]}"
xdotool keyup w
xDown=("WM_KEYDOWN vk=0x58 scan=0x2d $e2e_marked" "WM_CHAR code=0x78")
e2e_expect_lines_after "releasing W latches X down" "$log" "$mark" . "${e2e_typed_a[@]}" "${xDown[@]}"
xdotool keydown w
e2e_key a
e2e_expect_lines_after "pressing W again sends nothing" "$log" "$mark" . \
  "${e2e_typed_a[@]}" "${xDown[@]}" "${e2e_typed_a[@]}"
xdotool keyup w
e2e_expect_lines_after "releasing W again lets X go" "$log" "$mark" . \
  "${e2e_typed_a[@]}" "${xDown[@]}" "${e2e_typed_a[@]}" "WM_KEYUP vk=0x58 scan=0x2d $e2e_marked"

mark=$(e2e_log_mark "$log")
e2e_key F1
e2e_expect_lines_after "F1, tablet button 1, arrives as Enter" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x0d scan=0x1c $e2e_marked" "WM_CHAR code=0x0d" "WM_KEYUP vk=0x0d scan=0x1c $e2e_marked"

mark=$(e2e_log_mark "$log")
e2e_key e
e2e_expect_lines_after "E arrives as Shift and the extended Left arrow" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x10 scan=0x2a $e2e_marked" "WM_KEYDOWN vk=0x25 scan=0x4b $e2e_marked_extended" \
  "WM_KEYUP vk=0x25 scan=0x4b $e2e_marked_extended" "WM_KEYUP vk=0x10 scan=0x2a $e2e_marked"

mark=$(e2e_log_mark "$log")
e2e_probe keys 0x51424B59 +0x51 -0x51 >/dev/null
e2e_expect_lines_after "a marked Q passes as Q" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x51 scan=0x10 $e2e_marked" "WM_CHAR code=0x71" "WM_KEYUP vk=0x51 scan=0x10 $e2e_marked"

mark=$(e2e_log_mark "$log")
e2e_probe keys 0 +0x51 -0x51 >/dev/null
e2e_expect_lines_after "an unmarked injected Q arrives as Ctrl+Z" "$log" "$mark" . \
  "$ctrlDown" "$zDown" "$ctrlZ" "$zUp" "$ctrlUp"


hostPid=$e2e_launched_pid
mark=$(e2e_log_mark "$log")
e2e_key w
e2e_expect_lines_after "W latches X down once more" "$log" "$mark" . "${xDown[@]}"
e2e_probe post QBDPanel qbd "$(e2e_message WmClose)" 0 0 >/dev/null
qb_session_wait "$hostPid"
e2e_check_equal "the panel host ends when its window is closed" 0 $?
e2e_key w
e2e_expect_lines_after "removing the hooks lets X go; then W passes as itself" "$log" "$mark" . \
  "${xDown[@]}" "WM_KEYUP vk=0x58 scan=0x2d $e2e_marked" \
  "WM_KEYDOWN vk=0x57 scan=0x11 $e2e_plain" "WM_CHAR code=0x77" "WM_KEYUP vk=0x57 scan=0x11 $e2e_plain"
