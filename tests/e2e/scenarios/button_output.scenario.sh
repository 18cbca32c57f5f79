# What panel buttons clicked with the mouse send to the application in the
# foreground: a push button holds its keys while the button is held, a shot
# button sends its whole stroke at the release, a toggle button latches and
# unlatches its key, a menu button posts its command. Every key carries the
# system's marker; the modifiers are the left-hand keys, which applications
# see as the generic Shift (0x10) and Ctrl (0x11) with the left keys' scan
# codes. An arrow (on a push button added to a copy of the panel) has the
# extended flag, as a typed arrow has, so that it is no numeric-pad key; the
# letters and modifiers have none.

log=$(e2e_log_path qb-target)
e2e_launch_target "$log"
e2e_launch_panel "$(e2e_panel_with shift-left 'btn=220,60,60,34,"",8193,37,0,0,0,16,16')" \
  "$(e2e_log_path qb-panel-host)"
e2e_expect_window foreground QbTarget qb-target

# Button centres on the screen (panel at 100,500).
push="140 530" shot="210 530" toggle="280 530" menu="350 530" arrow="350 577"
keys='^WM_KEY(DOWN|UP) vk=0x(10|11|41|42|43) '
down() { echo "WM_KEYDOWN vk=$1 extra=0x51424b59"; }
up() { echo "WM_KEYUP vk=$1 extra=0x51424b59"; }
shiftScan="0x10 scan=0x2a ext=0" ctrlScan="0x11 scan=0x1d ext=0"
aScan="0x41 scan=0x1e ext=0" bScan="0x42 scan=0x30 ext=0" cScan="0x43 scan=0x2e ext=0"

pushLines=("$(down "$shiftScan")" "$(down "$aScan")" "$(up "$aScan")" "$(up "$shiftScan")")
xdotool mousemove $push mousedown 1
e2e_expect_lines "a push button sends Shift+A down while it is held" "$log" "$keys" "${pushLines[@]:0:2}"
xdotool mouseup 1
e2e_expect_lines "and Shift+A up at the release" "$log" "$keys" "${pushLines[@]}"

xdotool mousemove $shot mousedown 1
# Once the button looks pushed, its pen-down has been handled.
e2e_expect_pixels "the shot button looks pushed while held" 8 "$shot 0 0 200"
e2e_key_fence "$log"
e2e_expect_lines "a held shot button has sent nothing" "$log" "$keys" "${pushLines[@]}"
xdotool mouseup 1
shotLines=("${pushLines[@]}" "$(down "$ctrlScan")" "$(down "$bScan")" "$(up "$bScan")" "$(up "$ctrlScan")")
e2e_expect_lines "a shot button sends all of Ctrl+B at the release" "$log" "$keys" "${shotLines[@]}"

# The pointer stays on the panel between the two taps: Wine takes the key
# state from the X server again when the pointer enters a window, and X does
# not know keys that were sent with SendInput.
xdotool mousemove $toggle click 1
e2e_expect_lines "a toggle button's first tap sends C down alone" "$log" "$keys" "${shotLines[@]}" \
  "$(down "$cScan")"
xdotool click 1
e2e_expect_lines "its second tap sends C up alone" "$log" "$keys" "${shotLines[@]}" \
  "$(down "$cScan")" "$(up "$cScan")"

xdotool mousemove $menu click 1
e2e_expect_lines "a menu button posts its command to the target" "$log" '^WM_COMMAND' "WM_COMMAND id=40001 code=0"

mark=$(e2e_log_mark "$log")
xdotool mousemove $arrow click 1
e2e_expect_lines_after "the arrow button sends Shift and the extended Left arrow" "$log" "$mark" '^WM_KEY' \
  "WM_KEYDOWN vk=0x10 scan=0x2a $e2e_marked" "WM_KEYDOWN vk=0x25 scan=0x4b $e2e_marked_extended" \
  "WM_KEYUP vk=0x25 scan=0x4b $e2e_marked_extended" "WM_KEYUP vk=0x10 scan=0x2a $e2e_marked"
