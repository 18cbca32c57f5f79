# The tray icon of the resident tool as a user sees it in a real tray: it
# shows the held modifiers and the setting; a left click switches the
# setting, a right click opens the menu, whose opacity items act and are
# checked, and which closes on a click elsewhere with Notepad in the
# foreground again; after the shell lost its icons, the shell's restart
# message brings the icon back.

e2e_tray_desktop
e2e_tool_folder
e2e_write_conf 'panel="notepad.exe","notepad.pnl",0,300,200'
notepadPanel=$(e2e_panel_box notepad.pnl 300 200)
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
# Looked up once the first panel is painted, not imported: the tool asked for
# the session notices and the timer period after it.
tool_loaded() { e2e_probe modules QBDPanel qbd | grep -cix "module $1"; }
e2e_check_equal "the session notices' library is loaded after the start" 1 "$(tool_loaded wtsapi32.dll)"
e2e_check_equal "so is the timer period's" 1 "$(tool_loaded winmm.dll)"
e2e_start_notepad
e2e_expect_panel_at "Notepad's panel is shown" "$notepadPanel"

idle=("$e2e_icon_grey" "$e2e_icon_setting1" "$e2e_icon_grey" "$e2e_icon_grey")
e2e_expect_tray_icon "no key held in setting 1: icon 107" "${idle[@]}"
xdotool keydown shift
e2e_expect_tray_icon "Shift held: icon 108" "$e2e_icon_shift" "$e2e_icon_setting1" "$e2e_icon_grey" "$e2e_icon_grey"
xdotool keydown ctrl
held=$(qb_now_ms)
e2e_expect_tray_icon "Shift and Ctrl held: icon 109" "$e2e_icon_shift" "$e2e_icon_setting1" "$e2e_icon_ctrl" "$e2e_icon_grey"
echo "note: icon 109 seen $(($(qb_now_ms) - held)) ms after the keys went down"
xdotool keyup ctrl keyup shift
e2e_expect_tray_icon "released: icon 107 again" "${idle[@]}"
xdotool keydown alt
e2e_expect_tray_icon "Alt held: icon 111" "$e2e_icon_grey" "$e2e_icon_setting1" "$e2e_icon_grey" "$e2e_icon_alt"
# Ctrl between Alt's press and release, so that Notepad's menu bar stays shut.
xdotool keydown ctrl keyup ctrl keyup alt
e2e_expect_tray_icon "released: icon 107 once more" "${idle[@]}"

e2e_click_tray_icon 1
e2e_expect_output "a left click on the icon switches to setting 2, which hides the panel" "0" \
  e2e_window_field visible QBDPanel qbd
idle2=("$e2e_icon_grey" "$e2e_icon_grey" "$e2e_icon_grey" "$e2e_icon_grey")
e2e_expect_tray_icon "setting 2: icon 118" "${idle2[@]}"
xdotool keydown shift keydown ctrl
e2e_expect_tray_icon "Shift and Ctrl held in setting 2: icon 120" "$e2e_icon_shift" "$e2e_icon_grey" "$e2e_icon_ctrl" \
  "$e2e_icon_grey"
xdotool keyup ctrl keyup shift
e2e_expect_tray_icon "released: icon 118 again" "${idle2[@]}"
e2e_click_tray_icon 1
e2e_expect_panel_at "a second left click is setting 1 again, with the panel where it was" "$notepadPanel"
e2e_expect_tray_icon "setting 1: icon 107" "${idle[@]}"
e2e_expect_foreground "Notepad kept the foreground" Notepad

# The menu: 終了, separator, パネル設定, 透明度 > 100% 75% 50% 25%, 設定1 >, 設定2 >.
e2e_open_tray_menu "a right click opens the menu"
e2e_screenshot "$(dirname "$QB_E2E_SHOT")/resident_tray_menu.png" >/dev/null
e2e_key Down Down Down Right
e2e_expect_menus "its opacity submenu opens" 2
e2e_key Down Down Return
e2e_expect_output "choosing 50% makes the panel layered at alpha 127" "127" e2e_window_field alpha QBDPanel qbd
e2e_expect_output "the menu has closed" 0 e2e_menu_count

e2e_open_tray_menu "the menu opens again"
e2e_key Down Down Down Right
e2e_expect_menus "with its opacity submenu" 2
shot=$(e2e_screenshot "$(dirname "$QB_E2E_SHOT")/resident_tray_menu_opacity.png")
read -r left top right bottom <<<"$(e2e_open_menus | head -n 1)"
rowHeight=$(((bottom - top) / 4))
marks=""
for row in 0 1 2 3; do
  dark=$(e2e_dark_pixels "$shot" $((left + 2)) $((top + row * rowHeight + 2)) 14 $((rowHeight - 4)))
  marks+="$((dark > 0))"
done
e2e_check_equal "only 50% is checked" 0010 "$marks"
e2e_key Escape Escape
e2e_expect_output "Esc closes the menu" 0 e2e_menu_count
e2e_expect_output "Notepad is in the foreground after Esc" "class Notepad" e2e_foreground_class

e2e_open_tray_menu "the menu opens once more"
xdotool mousemove 900 700 click 1
e2e_expect_output "a click elsewhere closes the menu" 0 e2e_menu_count
e2e_expect_output "Notepad is in the foreground again" "class Notepad" e2e_foreground_class
e2e_type "x"
e2e_expect_output "and takes the typing" "line x" e2e_notepad_text

e2e_probe untray QBDPanel qbd 0 >/dev/null
qb_poll "$e2e_timeout_ms" e2e_tray_icon_gone || e2e_fail "the shell has lost the icon"
e2e_probe broadcast TaskbarCreated >/dev/null
e2e_expect_tray_icon "the shell's restart message brings the icon back" "${idle[@]}"
