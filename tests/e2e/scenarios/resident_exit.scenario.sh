# Dragging the panel of the resident tool beside its buttons moves it and
# stores its place; "位置固定" stops that; "終了" writes both settings files,
# and the next start shows the panel where it was left. The end of the
# session saves as "終了" does.

e2e_tray_desktop
e2e_tool_folder
e2e_write_conf 'panel="notepad.exe","notepad.pnl",0,300,200'
notepadPanel=$(e2e_panel_box notepad.pnl 300 200)
draggedPanel=$(e2e_panel_box notepad.pnl 350 240)
e2e_start quillboard.exe
tool=$e2e_launched_pid
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
e2e_start_notepad
e2e_expect_panel_at "Notepad's panel is shown at its stored place" "$notepadPanel"

# drag_panel X Y DX DY [CMD]: pressed at X Y, moved in two steps a user's
# pace apart, CMD run between them.
drag_panel() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2))
  sleep 0.1
  [ -z "${5:-}" ] || "$5"
  xdotool mousemove $(($1 + $3)) $(($2 + $4))
  sleep 0.1
  xdotool mouseup 1
}

# The X server holds the pointer for the pressed window itself, so only the
# panel's capture tells that Windows would keep sending it a fast drag.
panelWindow=$(e2e_window_field window QBDPanel qbd)
expect_capture_held() {
  e2e_expect_output "the panel holds the mouse while it is dragged" "$panelWindow" e2e_window_field capture QBDPanel qbd
}
drag_panel 301 201 50 40 expect_capture_held
e2e_expect_output "and lets it go at the release" 0x00000000 e2e_window_field capture QBDPanel qbd
e2e_expect_panel_at "dragging the panel beside its buttons moves it" "$draggedPanel"
e2e_expect_foreground "Notepad kept the foreground during the drag" Notepad

# 終了, パネル設定, 透明度, 設定1 > パネル表示, キー変換, 位置固定
e2e_open_tray_menu "the menu opens"
e2e_key Down Down Down Down Right
e2e_expect_menus "its 設定1 submenu opens" 2
e2e_key Down Down Return
e2e_expect_output "the menu has closed" 0 e2e_menu_count
drag_panel 351 241 60 60
e2e_expect_panel_at "with 位置固定 the panel stays where it is" "$draggedPanel"

e2e_open_tray_menu "the menu opens again"
e2e_key Down Return
qb_poll "$e2e_timeout_ms" e2e_launched_ended || e2e_abort "終了 ends the tool"
qb_session_wait "$tool"
e2e_check_equal "終了 ends the tool with 0" 0 $?
e2e_check_equal "qbdconf.ini holds the dragged position" 'panel="notepad.exe","notepad.pnl",0,350,240' \
  "$(grep '^panel=' "$QB_E2E_DIST/qbdconf.ini" | tr -d '\r')"
e2e_check_equal "qbd.ini holds the shared position and 位置固定 of setting 1" "sharepos1=350,240 config=0,7" \
  "$(grep -E '^(sharepos1|config=0)' "$QB_E2E_DIST/qbd.ini" | tr -d '\r' | paste -sd' ')"
qb_poll "$e2e_timeout_ms" e2e_tray_icon_gone || e2e_fail "the tray icon has gone with the tool"

e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
# Under Wine the docking of a new tray icon takes the foreground; the user
# clicks back into Notepad.
e2e_activate Notepad -
e2e_expect_panel_at "a new start shows the panel at the stored position" "$draggedPanel"

rm -f "$QB_E2E_DIST/qbd.ini" "$QB_E2E_DIST/qbdconf.ini"
e2e_probe post QBDPanel qbd "$(e2e_message WmEndSession)" 1 0 >/dev/null
e2e_expect_output "the end of the session writes both files as 終了 does" "config=0,7 panel=\"notepad.exe\",\"notepad.pnl\",0,350,240" \
  eval "cat '$QB_E2E_DIST/qbd.ini' '$QB_E2E_DIST/qbdconf.ini' 2>/dev/null | grep -E '^(config=0|panel=)' | tr -d '\r' | paste -sd' '"
