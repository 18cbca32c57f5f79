# A push button pressed on the panel and released over another program's
# window: the low-level mouse hook tells the panel, which lets the keys up.
# The release itself goes on to the window under the pen, as the system's
# button state needs; it arrives there on its own, apart from the keys. A
# release over the window's menu bar, outside its client area, counts the
# same; each notice serves one release only.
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
keys='^WM_KEY(DOWN|UP) vk=0x(10|41) '
buttons='^WM_LBUTTON'
shiftDown="WM_KEYDOWN vk=0x10 scan=0x2a ext=0 extra=0x51424b59"
aDown="WM_KEYDOWN vk=0x41 scan=0x1e ext=0 extra=0x51424b59"
aUp="WM_KEYUP vk=0x41 scan=0x1e ext=0 extra=0x51424b59"
shiftUp="WM_KEYUP vk=0x10 scan=0x2a ext=0 extra=0x51424b59"
at() { echo "x=$((clientX + $1 - left)) y=$((clientY + $2 - top))"; }
# report_release_failure FAILURES MARK: when a check since FAILURES failed,
# whether the keys went up elsewhere or never: what the target got since
# MARK, what the system holds, and which window is in front.
report_release_failure() {
  [ "$e2e_failures" -ne "$1" ] || return 0
  e2e_matching_lines_after "$log" "$2" "$keys|$buttons" | sed 's/^/    since the press: /'
  for key in 0x10 0x41 0x01; do echo "    key $key: $(e2e_probe keystate $key)"; done
  echo "    in front:" $(e2e_probe foreground)
}

e2e_probe down 140 530 >/dev/null
e2e_expect_lines "the push button's keys go down" "$log" "$keys" "$shiftDown" "$aDown"
e2e_probe up $clientX $clientY >/dev/null
failures=$e2e_failures
e2e_expect_lines "a release over the target lets them up" "$log" "$keys" "$shiftDown" "$aDown" "$aUp" "$shiftUp"
report_release_failure "$failures" 0
e2e_expect_lines "and the target gets the release alone" "$log" "$buttons" "WM_LBUTTONUP $(at 0 0)"

e2e_probe click $((clientX + 10)) $((clientY + 10)) >/dev/null
clicks=("WM_LBUTTONUP $(at 0 0)" "WM_LBUTTONDOWN $(at 10 10)" "WM_LBUTTONUP $(at 10 10)")
e2e_expect_lines "the next click on the target arrives whole" "$log" "$buttons" "${clicks[@]}"
e2e_expect_lines "and moves no key" "$log" "$keys" "$shiftDown" "$aDown" "$aUp" "$shiftUp"

# The menu bar, just above the client area, is not client area. (The title
# bar is the window manager's under Wine, outside every Windows window.)
secondPress=$(e2e_log_mark "$log")
e2e_probe down 140 530 >/dev/null
e2e_expect_lines "the push button's keys go down again" "$log" "$keys" "$shiftDown" "$aDown" "$aUp" "$shiftUp" \
  "$shiftDown" "$aDown"
mark=$(e2e_log_mark "$log")
e2e_probe up $clientX $((top - 8)) >/dev/null
failures=$e2e_failures
e2e_expect_lines_after "a release on the menu bar lets them up as well" "$log" "$mark" "$keys" "$aUp" "$shiftUp"
report_release_failure "$failures" "$secondPress"
e2e_probe click $((clientX + 20)) $((clientY + 20)) >/dev/null
e2e_expect_lines_after "and the next click is only a click" "$log" "$mark" "$keys|$buttons" "$aUp" "$shiftUp" \
  "WM_LBUTTONDOWN $(at 20 20)" "WM_LBUTTONUP $(at 20 20)"
