# The harness itself: an ordinary window comes up and takes the foreground
# back from another one; keys typed on the X display arrive as exactly these key messages; key events
# sent with SendInput keep their extra information; a posted menu command and
# clicks arrive; the screenshot shows the window's colour.

log=$(e2e_log_path qb-target)
otherLog=$(e2e_log_path qb-other)
e2e_launch_target "$log"
e2e_launch QbTarget qb-other qb_target.exe qb-other "$(e2e_winpath "$otherLog")" 600 100 300 200
e2e_expect_window foreground QbTarget qb-other
e2e_activate QbTarget qb-target

e2e_key a shift+b Up
e2e_expect_lines "typed keys arrive with their scan codes" "$log" '^WM_(SYS)?KEY' \
  "WM_KEYDOWN vk=0x41 scan=0x1e ext=0 extra=0x00000000" \
  "WM_KEYUP vk=0x41 scan=0x1e ext=0 extra=0x00000000" \
  "WM_KEYDOWN vk=0x10 scan=0x2a ext=0 extra=0x00000000" \
  "WM_KEYDOWN vk=0x42 scan=0x30 ext=0 extra=0x00000000" \
  "WM_KEYUP vk=0x10 scan=0x2a ext=0 extra=0x00000000" \
  "WM_KEYUP vk=0x42 scan=0x30 ext=0 extra=0x00000000" \
  "WM_KEYDOWN vk=0x26 scan=0x48 ext=1 extra=0x00000000" \
  "WM_KEYUP vk=0x26 scan=0x48 ext=1 extra=0x00000000"
e2e_type "Hi"
e2e_expect_lines "typed keys and text give their characters" "$log" '^WM_(SYS)?CHAR' \
  "WM_CHAR code=0x61" "WM_CHAR code=0x42" "WM_CHAR code=0x48" "WM_CHAR code=0x69"

e2e_probe keys 0x00c0ffee +0x44 -0x44 >/dev/null
e2e_expect_lines "sent keys carry their extra information" "$log" '^WM_KEY.* vk=0x44 ' \
  "WM_KEYDOWN vk=0x44 scan=0x20 ext=0 extra=0x00c0ffee" \
  "WM_KEYUP vk=0x44 scan=0x20 ext=0 extra=0x00c0ffee"

e2e_check_equal "the work area is the whole screen" "workarea 0 0 1024 768" "$(e2e_probe workarea)"
e2e_probe post QbTarget qb-target "$(e2e_message WmCommand)" 40001 0 >/dev/null
e2e_expect_line "a posted menu command arrives" "$log" "WM_COMMAND id=40001 code=0"

e2e_check_equal "the window is where it was asked for" "100 100 500 400" "$(e2e_window_field rect QbTarget qb-target)"
read -r left top _ _ <<<"$(e2e_window_field client QbTarget qb-target)"
e2e_click $((left + 50)) $((top + 40))
e2e_probe click $((left + 70)) $((top + 60)) >/dev/null
e2e_expect_lines "clicks arrive at client coordinates" "$log" '^WM_LBUTTON' \
  "WM_LBUTTONDOWN x=50 y=40" "WM_LBUTTONUP x=50 y=40" "WM_LBUTTONDOWN x=70 y=60" "WM_LBUTTONUP x=70 y=60"

shot=$(e2e_screenshot)
e2e_check_pixel "the client area shows its colour" "$shot" $((left + 200)) $((top + 150)) 32 128 192 8
e2e_check_pixel "the desktop around it is black" "$shot" 900 700 0 0 0 8
e2e_check_equal "the window in the background got no input" "" "$(cat "$otherLog")"
