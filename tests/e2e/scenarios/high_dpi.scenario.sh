# The programs on a display at 144 DPI, 150 % (run.sh with QB_WINE_DPI=144:
# the session's prefix has LogPixels 144, and its tray icons dock into a
# tray). The shipped panels over an application: each panel window is 1.5
# times the size its file gives, at the place the file gives (kept on the
# screen), and a tap at the centre of each button, where it is shown, sends
# that button's keys; the captions drawn 1.5 times as high are in the panels'
# screenshots. The tray shows the icon's image drawn for 24 pixels, the small
# icon size at 150 %. The dialogs of the tool and of the editor scale with the
# system: their screenshots show every control whole. The editor's preview is
# the panel as the tool shows it.

[ "${QB_WINE_DPI:-}" = 144 ] || e2e_abort "the session's display is at 144 DPI (QB_WINE_DPI=144)"
dpi=144
shots=$(dirname "$QB_E2E_SHOT")
dlg=$e2e_dialog_class

# drawn TITLE: the dialog's face is painted to its client area's foot,
# where it has no control (the desktop behind is black).
drawn() {
  local left top right bottom shot
  read -r left top right bottom <<<"$(e2e_window_field client "$dlg" "$1")"
  [ -n "$bottom" ] && shot=$(e2e_screenshot) &&
    [ "$(e2e_dark_pixels "$shot" "$left" $((bottom - 4)) $((right - left)) 4)" -eq 0 ]
}

# dialog_shot TITLE NAME: the dialog, once drawn, as NAME.png.
dialog_shot() {
  e2e_expect_window visible "$dlg" "$1"
  qb_poll "$e2e_timeout_ms" drawn "$1" || e2e_fail "$1 is drawn" "see $(e2e_screenshot)"
  e2e_shot "$2"
}

# tray_icon_seen: "WIDTH DIFFERING" of what the tray shows now, the
# pixels that differ from the icon's own 24-pixel image (the third, of
# setting 1 with no key held); the tray's picture goes to tray-icon-144.png.
tray_icon_seen() {
  local shot x y w h
  shot=$(e2e_screenshot) && read -r x y w h <<<"$(e2e_tray_icon_box "$shot")" && [ -n "$h" ] || return 0
  convert "$shot" -crop "${e2e_tray_width}x${e2e_tray_height}+${e2e_tray_left}+0" +repage "$shots/tray-icon-144.png"
  convert "$shot" -crop "24x24+$x+$y" +repage -alpha off "$QB_E2E_WORK/tray-shown.png"
  echo "$w $(compare -metric AE "$QB_E2E_WORK/tray-shown.png" "$QB_E2E_WORK/tray-drawn.png" null: 2>&1)"
}

# shown VALUE: a panel file's coordinate (not negative) as the panel window
# places it on this display.
shown() { echo $((($1 * dpi + 48) / 96)); }

# The session's prefix docks tray icons.
e2e_start_tray
e2e_tool_folder
e2e_write_conf 'panel="qb_target.exe","notepad.pnl",0,-10000,-10000' \
  'panel="qb_target.exe","general.pnl",0,-10000,-10000'

# shown_box PANEL: "LEFT TOP RIGHT BOTTOM" of that panel on the screen: its
# file's place, its size scaled, moved left and up as far as the screen
# (1024 x 768, openbox reserves none of it) needs.
shown_box() {
  local file x y width height
  file=$(e2e_panel_file "$1")
  IFS=, read -r x y <<<"$(tr -d '\r' <"$file" | sed -n 's/^pos=//p')"
  IFS=, read -r width height <<<"$(tr -d '\r' <"$file" | sed -n 's/^size=//p')"
  width=$(shown "$width")
  height=$(shown "$height")
  ((x + width <= 1024)) || x=$((1024 - width))
  ((y + height <= 768)) || y=$((768 - height))
  echo "$x $y $((x + width)) $((y + height))"
}

# buttons PANEL: "X Y WIDTH HEIGHT KIND KEY CAPTION" of each of its buttons.
buttons() {
  iconv -f CP932 -t UTF-8 "$(e2e_panel_file "$1")" | tr -d '\r' | awk '
    /^btn=/ { line = substr($0, 5); open = index(line, "\""); rest = substr(line, open + 1)
              end = index(rest, "\""); split(substr(line, 1, open - 1), f, ",")
              split(substr(rest, end + 2), g, ",")
              print f[1], f[2], f[3], f[4], g[1], g[2], substr(rest, 1, end - 1) }'
}

# The application sees the left and right modifiers as the generic ones.
generic() {
  case $1 in
  160 | 161) echo 16 ;;
  162 | 163) echo 17 ;;
  164 | 165) echo 18 ;;
  *) echo "$1" ;;
  esac
}

# strokes KIND KEY: the keys the application gets from one use of the
# button, "+1b -1b": its modifiers (Shift, Ctrl, Alt) around its key.
strokes() {
  local modifiers=$(($1 >> 12)) key downs="" ups=""
  key=$(printf '%x' "$(generic "$2")")
  ((modifiers & 2)) && downs+="+10 " ups=" -10$ups"
  ((modifiers & 1)) && downs+="+11 " ups=" -11$ups"
  ((modifiers & 4)) && downs+="+12 " ups=" -12$ups"
  echo "$downs+$key -$key$ups"
}

# keys_after MARK: the application's key lines after MARK, as strokes gives them.
keys_after() {
  e2e_matching_lines_after "$log" "$1" '^WM_(SYS)?KEY(DOWN|UP) ' |
    sed -E 's/^WM_(SYS)?KEYDOWN vk=0x([0-9a-f]+) .*/+\2/; s/^WM_(SYS)?KEYUP vk=0x([0-9a-f]+) .*/-\2/' |
    sed -E 's/^([+-])0*([0-9a-f])/\1\2/' | paste -sd' '
}

# tap_each PANEL: every button of the panel shown, tapped at the centre of
# where it is shown; a toggle twice, to latch and release its key.
tap_each() {
  local left top x y width height kind key caption mark
  read -r left top _ <<<"$(e2e_panel_rect)"
  while read -r x y width height kind key caption; do
    mark=$(e2e_log_mark "$log")
    x=$((left + ($(shown "$x") + $(shown $((x + width)))) / 2))
    y=$((top + ($(shown "$y") + $(shown $((y + height)))) / 2))
    e2e_click "$x" "$y"
    [ $((kind & 255)) -ne 3 ] || e2e_click "$x" "$y"
    e2e_expect_output "$1: a tap at $x,$y, the centre of $caption, sends its keys" "$(strokes "$kind" "$key")" \
      keys_after "$mark"
  done < <(buttons "$1")
}

# The editor on the general panel, its preview shown as the tool shows the panel.
# (Before the tool: the preview window has the tool's class and title.)
title=$(e2e_editor_title general.pnl)
e2e_launch_editor "$title" "$(e2e_winpath "$QB_E2E_DIST/panel/general.pnl")"
dialog_shot "$title" editor-144
e2e_click_item "$dlg" "$title" "$(e2e_id editor IDC_PREVIEW)"
e2e_expect_output "the preview is the panel as the tool shows it" "1 $(shown_box general.pnl)" e2e_shown_panel_rect
e2e_shot editor-preview-144
e2e_click_item "$dlg" "$title" "$(e2e_id editor IDC_BUTTON_ADD)"
buttonDialog=ボタンの設定
dialog_shot "$buttonDialog" editor-button-dialog-144
e2e_click_item "$dlg" "$buttonDialog" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$buttonDialog" || e2e_fail "the button dialog closes"
e2e_click_item "$dlg" "$title" "$(e2e_id editor IDC_KEY_ADD)"
keyDialog=キー変換
dialog_shot "$keyDialog" editor-key-dialog-144
e2e_click_item "$dlg" "$keyDialog" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$keyDialog" || e2e_fail "the key dialog closes"
e2e_close_launched "$dlg" "$title"

# The editor's menu command picker, in its host beside a menu bar.
picker=メニューの選択
e2e_launch QbPickerHost qb-picker-host qb_picker_host.exe
e2e_probe post QbPickerHost qb-picker-host 0x8001 0 0 >/dev/null
dialog_shot "$picker" menu-picker-144
e2e_close_launched QbPickerHost qb-picker-host

# The tool over the application.
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
convert "$e2e_source/resident/win32/icons/tray00.ico[2]" -alpha off "$QB_E2E_WORK/tray-drawn.png"
# While the icon docks, its window settles a pixel up, and the tray leaves
# the row below it as it was until something else repaints there: the check
# waits for the settled picture and goes by the icon's width only.
e2e_expect_output "the tray shows the icon's image drawn for 24 pixels, pixel for pixel" "24 0" tray_icon_seen
log=$(e2e_log_path qb-target)
e2e_launch_target "$log"
e2e_activate QbTarget qb-target

e2e_expect_panel_at "notepad.pnl is 1.5 times its file's size at its file's place" "$(shown_box notepad.pnl)"
e2e_screenshot "$shots/notepad-panel-144.png" >/dev/null
tap_each notepad.pnl

# The second row for the application: a right click beside the buttons.
read -r left top _ <<<"$(e2e_panel_rect)"
xdotool mousemove $((left + 1)) $((top + 1)) click 3
e2e_expect_panel_at "general.pnl is 1.5 times its file's size at its file's place" "$(shown_box general.pnl)"
e2e_screenshot "$shots/general-panel-144.png" >/dev/null
tap_each general.pnl

# The tool's configuration dialog and the panel row's dialog, as the tray
# menu's command opens them.
config="Quillboard Config"
entry="パネル設定"
e2e_probe post QBDPanel qbd "$(e2e_message WmCommand)" "$(e2e_id tool IDM_PANEL_SETTINGS)" 0 >/dev/null
dialog_shot "$config" config-dialog-144
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_ADD)"
dialog_shot "$entry" entry-dialog-144
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$entry" || e2e_fail "the row's dialog closes"
keyInput="キー入力"
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDC_TABLET3_CAPTURE)"
dialog_shot "$keyInput" key-input-dialog-144
e2e_click_item "$dlg" "$keyInput" "$(e2e_id tool IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$keyInput" || e2e_fail "the key input dialog closes"
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$config" || e2e_fail "the configuration dialog closes"

