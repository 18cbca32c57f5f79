# A push button pressed on the panel and released over another program's
# window: the mouse hook in that program takes the release and tells the
# panel, which lets the keys up, and the other window never sees the release.
# A release over the window's menu bar leaves the notice armed for the next
# release in a client area; each notice serves one release only.
#
# The mouse goes through SendInput: a button pressed on the X display grabs
# the pointer for the pressed X window, so Wine would hand the release to the
# panel window, outside its client area, where Windows hands it to the window
# under the pointer.

log=$(e2e_log_path qb-target)
e2e_launch_target "$log"
e2e_launch_panel "$e2e_panels/e2e.pnl" "$(e2e_log_path qb-panel-host)"
e2e_expect_window foreground QbTarget qb-target

read -r left top right bottom <<<"$(e2e_window_field client QbTarget qb-target)"
clientX=$(((left + right) / 2)) clientY=$(((top + bottom) / 2))
seen='^WM_(KEY(DOWN|UP) vk=0x(10|41) |LBUTTON)'
shiftDown="WM_KEYDOWN vk=0x10 scan=0x2a ext=0 extra=0x51424b59"
aDown="WM_KEYDOWN vk=0x41 scan=0x1e ext=0 extra=0x51424b59"
aUp="WM_KEYUP vk=0x41 scan=0x1e ext=0 extra=0x51424b59"
shiftUp="WM_KEYUP vk=0x10 scan=0x2a ext=0 extra=0x51424b59"
at() { echo "x=$((clientX + $1 - left)) y=$((clientY + $2 - top))"; }

e2e_probe down 140 530 >/dev/null
e2e_expect_lines "the push button's keys go down" "$log" "$seen" "$shiftDown" "$aDown"
e2e_probe up $clientX $clientY >/dev/null
e2e_expect_lines "a release over the target lets them up, and the target never sees it" "$log" "$seen" \
  "$shiftDown" "$aDown" "$aUp" "$shiftUp"

e2e_probe click $((clientX + 10)) $((clientY + 10)) >/dev/null
before=("$shiftDown" "$aDown" "$aUp" "$shiftUp" "WM_LBUTTONDOWN $(at 10 10)" "WM_LBUTTONUP $(at 10 10)")
e2e_expect_lines "the next click on the target arrives whole" "$log" "$seen" "${before[@]}"

# The menu bar, just above the client area, is not client area. (The title
# bar is the window manager's under Wine, outside every Windows window.) Had
# that release finished the button, its keys would come up before the click
# that follows.
e2e_probe down 140 530 >/dev/null
e2e_expect_lines "the push button's keys go down again" "$log" "$seen" "${before[@]}" "$shiftDown" "$aDown"
e2e_probe up $clientX $((top - 8)) >/dev/null
e2e_probe click $((clientX + 20)) $((clientY + 20)) >/dev/null
e2e_expect_lines "after a release on the menu bar the next client release finishes the button" \
  "$log" "$seen" "${before[@]}" "$shiftDown" "$aDown" "WM_LBUTTONDOWN $(at 20 20)" "$aUp" "$shiftUp"
