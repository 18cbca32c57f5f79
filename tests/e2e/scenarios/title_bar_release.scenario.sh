# A push button held on the real tool's panel and the pen lifted over
# Notepad's title bar, which Wine draws itself for this Notepad as Windows
# does: the button's keys let go. The low-level mouse hook hears of a
# release wherever it happens, also outside any client area. The hook library
# stays in the tool's process: Notepad, which had mouse input all along,
# never loads it.
#
# The pen goes through SendInput: a button pressed on the X display grabs the
# pointer for the panel, which would then get the release itself.

# Notepad unmanaged: Wine draws its title bar itself, as Windows does.
wine reg add 'HKCU\Software\Wine\AppDefaults\notepad.exe\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
  e2e_abort "Notepad is set to draw its own title bar"
trap 'wine reg delete "HKCU\\Software\\Wine\\AppDefaults\\notepad.exe" /f >/dev/null 2>&1; e2e_finish' EXIT
e2e_tool_folder
cp "$e2e_panels/e2e.pnl" "$e2e_panels/cells.png" "$QB_E2E_DIST/panel/"
# Below Notepad's window: an unmanaged window maps above every other on the
# X display, top-most or not, and Notepad may map after the panel has shown.
panelLeft=100 panelTop=600
e2e_write_conf "panel=\"notepad.exe\",\"e2e.pnl\",0,$panelLeft,$panelTop"
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_start_notepad
e2e_expect_panel_at "Notepad in the foreground shows the panel" "$(e2e_panel_box e2e.pnl $panelLeft $panelTop)"

read -r x y <<<"$(e2e_button_centre e2e.pnl "")"
# The pen comes near before it touches: the tool has handled the pointer
# entering its panel before the press holds Shift.
e2e_pointer_over $((panelLeft + x)) $((panelTop + y)) || e2e_abort "the tool has seen the pointer over its panel"
e2e_probe down $((panelLeft + x)) $((panelTop + y)) >/dev/null
e2e_expect_output "the held Shift+A button types a capital A" "line A" e2e_notepad_text
e2e_expect_pixels "the button looks pushed while held" 8 "$((panelLeft + x)) $((panelTop + y)) 0 0 200"
read -r left top right _ <<<"$(e2e_window_field rect Notepad -)"
e2e_probe up $(((left + right) / 2)) $((top + 8)) >/dev/null
key_state() { e2e_probe keystate "$1"; }
e2e_expect_output "lifted over the title bar, the button lets Shift go" "down 0" key_state 0x10
e2e_expect_output "and A" "down 0" key_state 0x41
e2e_expect_foreground "Notepad kept the foreground" Notepad

modules=$(e2e_probe modules Notepad -)
e2e_check_equal "Notepad's module list is read" 1 "$(grep -cx 'module notepad.exe' <<<"$modules")"
e2e_check_equal "the hook library is not loaded into Notepad" 0 "$(grep -cix 'module qbddll.dll' <<<"$modules")"
