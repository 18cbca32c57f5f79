# The editor library's capture hook, put in while the panel host translates
# keys: every key event, typed or injected, marked or not, press and release,
# is reported and none reaches any window, translated keys included. Once the
# hook is freed, keys reach the window again and are translated as before.

log=$(e2e_log_path qb-target)
hostLog=$(e2e_log_path panel-host)
captureLog=$(e2e_log_path capture-host)
e2e_launch_target "$log"
e2e_launch_translating_panel "$hostLog"
e2e_launch QbCaptureHost qb-capture qb_capture_host.exe "$(e2e_winpath "$captureLog")"
e2e_expect_line "the capture hook is in" "$captureLog" "installed"
e2e_activate QbTarget qb-target

e2e_key k q F1
e2e_probe keys 0 +0x44 -0x44 >/dev/null
e2e_probe keys 0x51424B59 +0x45 -0x45 >/dev/null
e2e_expect_lines "typed keys, injected ones and marked ones are reported, press and release" "$captureLog" . \
  "installed" "test vk=0x4b" "test vk=0x4b" "test vk=0x51" "test vk=0x51" "test vk=0x70" "test vk=0x70" \
  "test vk=0x44" "test vk=0x44" "test vk=0x45" "test vk=0x45"

e2e_probe post QbCaptureHost qb-capture 0x8002 0 0 >/dev/null
e2e_expect_line "the capture hook is freed" "$captureLog" "freed"
e2e_key a q
e2e_expect_lines "the window gets only the keys typed after it was freed, translated as before" "$log" . \
  "WM_KEYDOWN vk=0x41 scan=0x1e $e2e_plain" "WM_CHAR code=0x61" "WM_KEYUP vk=0x41 scan=0x1e $e2e_plain" \
  "WM_KEYDOWN vk=0x11 scan=0x1d $e2e_marked" "WM_KEYDOWN vk=0x5a scan=0x2c $e2e_marked" "WM_CHAR code=0x1a" \
  "WM_KEYUP vk=0x5a scan=0x2c $e2e_marked" "WM_KEYUP vk=0x11 scan=0x1d $e2e_marked"
