# The hook library's one-shot key capture for a dialog, armed in the panel
# host with translation on: it takes exactly the next unmarked key event,
# press or release, which never reaches the window in the foreground; the
# events after it are handled as usual. A captured press of a translated key
# leaves its release untranslated, since nothing of its slot is down; a
# captured release leaves its key down for the window.

log=$(e2e_log_path qb-target)
hostLog=$(e2e_log_path panel-host)
e2e_launch_target "$log"
e2e_launch_translating_panel "$hostLog"
e2e_activate QbTarget qb-target

kUp="WM_KEYUP vk=0x4b scan=0x25 $e2e_plain"

mark=$(e2e_log_mark "$log")
e2e_arm_key_capture "$hostLog"
e2e_key k a
e2e_expect_lines "the press of K is captured" "$hostLog" "$e2e_captured_key_pattern" "captured vk=0x4b flags=0x00"
e2e_expect_lines_after "only the release of K and then A reach the window" "$log" "$mark" . "$kUp" "${e2e_typed_a[@]}"

mark=$(e2e_log_mark "$log")
e2e_arm_key_capture "$hostLog"
e2e_probe keys 0x51424B59 +0x44 -0x44 >/dev/null
e2e_expect_lines_after "marked keys pass while the capture is armed" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x44 scan=0x20 $e2e_marked" "WM_CHAR code=0x64" "WM_KEYUP vk=0x44 scan=0x20 $e2e_marked"
e2e_key k
e2e_expect_lines "the capture stays armed for the next typed key" "$hostLog" "$e2e_captured_key_pattern" \
  "captured vk=0x4b flags=0x00" "captured vk=0x4b flags=0x00"
e2e_expect_lines_after "the release of that K reaches the window" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x44 scan=0x20 $e2e_marked" "WM_CHAR code=0x64" "WM_KEYUP vk=0x44 scan=0x20 $e2e_marked" "$kUp"

mark=$(e2e_log_mark "$log")
e2e_arm_key_capture "$hostLog"
e2e_key q
e2e_key q
e2e_expect_lines "the press of a translated Q is captured" "$hostLog" "$e2e_captured_key_pattern" \
  "captured vk=0x4b flags=0x00" "captured vk=0x4b flags=0x00" "captured vk=0x51 flags=0x00"
e2e_expect_lines_after "its release passes as Q; the next Q is translated again" "$log" "$mark" . \
  "WM_KEYUP vk=0x51 scan=0x10 $e2e_plain" \
  "WM_KEYDOWN vk=0x11 scan=0x1d $e2e_marked" "WM_KEYDOWN vk=0x5a scan=0x2c $e2e_marked" "WM_CHAR code=0x1a" \
  "WM_KEYUP vk=0x5a scan=0x2c $e2e_marked" "WM_KEYUP vk=0x11 scan=0x1d $e2e_marked"

mark=$(e2e_log_mark "$log")
xdotool keydown Shift_L
e2e_expect_lines_after "a held left Shift reaches the window" "$log" "$mark" . "WM_KEYDOWN vk=0x10 scan=0x2a $e2e_plain"
e2e_arm_key_capture "$hostLog"
xdotool keyup Shift_L
e2e_key a
e2e_expect_lines "the release of left Shift is captured" "$hostLog" "$e2e_captured_key_pattern" \
  "captured vk=0x4b flags=0x00" "captured vk=0x4b flags=0x00" "captured vk=0x51 flags=0x00" \
  "captured vk=0xa0 flags=0x80"
# Shift stays down for the window: the A after it is a capital one.
e2e_expect_lines_after "the window never sees Shift go up" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x10 scan=0x2a $e2e_plain" "WM_KEYDOWN vk=0x41 scan=0x1e $e2e_plain" "WM_CHAR code=0x41" \
  "WM_KEYUP vk=0x41 scan=0x1e $e2e_plain"

# A whole stroke of Shift puts the keyboard right for the scenarios after this.
mark=$(e2e_log_mark "$log")
e2e_key Shift_L a
e2e_expect_lines_after "after a whole Shift stroke A is small again" "$log" "$mark" . \
  "WM_KEYDOWN vk=0x10 scan=0x2a $e2e_plain" "WM_KEYUP vk=0x10 scan=0x2a $e2e_plain" "${e2e_typed_a[@]}"
