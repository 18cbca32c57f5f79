# The resident tool's configuration dialog as a user works it: opened from
# the tray menu over a hidden panel; rows added through the entry dialog with
# a panel file picked in the system's file dialog, moved and deleted, the row
# buttons following the selection; a tablet button's key captured by typing
# it; the device test; ClearType tried and put back; OK writing qbdconf.ini
# and bringing the panel back; cancel bringing deleted rows back; the editor
# started for a row's panel file. Buttons are clicked by their captions, a
# tablet key and an application are chosen from their lists with the mouse,
# a row is selected with the keyboard and opened with a double click. The
# common controls and the file dialogs are loaded only once the dialog is
# opened.

e2e_tray_desktop
e2e_tool_folder
e2e_write_conf 'panel="notepad.exe","notepad.pnl",0,300,200' 'panel="","general.pnl",0,-10000,-10000'
mkdir -p "$QB_E2E_DIST/panels" && cp "$QB_E2E_DIST/panel/general.pnl" "$QB_E2E_DIST/panels/beside.pnl"
notepadPanel=$(e2e_panel_box notepad.pnl 300 200)
config="Quillboard Config"
entry="パネル設定"
keyInput="キー入力"
dlg=$e2e_dialog_class

e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
e2e_start_notepad
e2e_expect_panel_at "Notepad's panel is shown" "$notepadPanel"

# config_rows: the list's rows as "TEXT|TEXT|TEXT" with a leading * on the selected one.
config_rows() {
  e2e_probe rows "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_LIST)" | sed -n 's/^row [0-9]* \([01]\) [-0-9 ]*\(.*\)$/\1\2/p' |
    while IFS= read -r row; do
      mark=""
      [ "${row:0:1}" = 1 ] && mark="*"
      printf '%s%s\n' "$mark" "$(e2e_text_of "${row:1}")"
    done | paste -sd' '
}

# config_click_row N: a click on row N of the panel table.
config_click_row() {
  local left top right bottom
  read -r _ _ _ left top right bottom _ <<<"$(e2e_probe rows "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_LIST)" | grep "^row $1 ")"
  e2e_click $(((left + right) / 2)) $(((top + bottom) / 2))
}

# config_enabled NAME...: the enabled state of each control, as one word.
config_enabled() {
  local name states=""
  for name in "$@"; do states+=$(e2e_item_field enabled "$dlg" "$config" "$(e2e_id tool "$name")"); done
  echo "$states"
}
rowButtons=(IDC_ENTRY_REMOVE IDC_ENTRY_EDITOR IDC_ENTRY_INITIAL_POS IDC_ENTRY_UP IDC_ENTRY_DOWN)  # 削除 エディタ 初期位置 ↑ ↓

open_config() {
  e2e_open_tray_menu "$1: the tray menu opens"
  e2e_key Down Down Return
  e2e_expect_window visible "$dlg" "$config"
}

# tool_loaded DLL: 1 when the tool's process has loaded DLL, else 0.
tool_loaded() { e2e_probe modules QBDPanel qbd | grep -cix "module $1"; }
# They serve only this dialog and cost the start-up more than all the panel needs.
e2e_check_equal "the common controls wait for the dialog" 0 "$(tool_loaded comctl32.dll)"
e2e_check_equal "so do the file dialogs" 0 "$(tool_loaded comdlg32.dll)"

open_config "first opening"
e2e_check_equal "the dialog loads the common controls" 1 "$(tool_loaded comctl32.dll)"
e2e_expect_output "the panel hides while the dialog is open" 0 e2e_window_field visible QBDPanel qbd
e2e_check_equal "the table is listed" "notepad.exe|notepad.pnl|両/300,200 |general.pnl|両/未定" "$(config_rows)"
e2e_expect_unclipped "its columns fit their texts" "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_LIST)"
e2e_check_equal "no row selected: only 追加 applies" 00000 "$(config_enabled "${rowButtons[@]}")"
e2e_shot config_main_dialog
e2e_read_places "$dlg" "$config"
misplaced=""
for k in 1 2 3 4 5 6 7 8 9 10; do
  e2e_beside "$(e2e_id tool "IDC_TABLET${k}_NAME")" "$(e2e_id tool "IDC_TABLET${k}_CODE")" &&
    e2e_beside "$(e2e_id tool "IDC_TABLET${k}_CODE")" "$(e2e_id tool "IDC_TABLET${k}_CAPTURE")" || misplaced+="$k "
done
e2e_check_equal "each tablet button's list, code and ... stand in one row" "" "$misplaced"

# A new row through the entry dialog, its panel file picked in the file dialog.
e2e_click_caption "$dlg" "$config" 追加
e2e_expect_window visible "$dlg" "$entry"
e2e_click_caption "$dlg" "$entry" OK
e2e_expect_message "パネルファイル名を指定してください"
e2e_dismiss_message
e2e_expect_window visible "$dlg" "$entry"
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_PICK)"
e2e_choose_file "パネルファイルの指定" "$(e2e_winpath "$QB_E2E_DIST/panels/beside.pnl")"
e2e_expect_message "パネルファイルはpanelフォルダに入れる必要があります"
e2e_dismiss_message
e2e_check_equal "a file beside the panel folder is not taken" "" "$(e2e_item_field text "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_FILE)")"
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_PICK)"
e2e_choose_file "パネルファイルの指定" "$(e2e_winpath "$QB_E2E_DIST/panel/general.pnl")"
e2e_expect_item "a file in the panel folder is named relative to it" text "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_FILE)" general.pnl
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_APPLICATION)"
e2e_type "mspaint.exe"
e2e_shot config_entry_dialog
e2e_click_caption "$dlg" "$entry" OK
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$entry" || e2e_fail "the entry dialog closes on OK"
e2e_expect_output "the new row is last, unset, for both orientations" \
  "notepad.exe|notepad.pnl|両/300,200 |general.pnl|両/未定 mspaint.exe|general.pnl|両/未定" config_rows

config_click_row 2
e2e_expect_output "the last row selected: all but ↓ apply" 11110 config_enabled "${rowButtons[@]}"
e2e_click_caption "$dlg" "$config" ↑
e2e_expect_output "↑ moves it up and keeps it selected" \
  "notepad.exe|notepad.pnl|両/300,200 *mspaint.exe|general.pnl|両/未定 |general.pnl|両/未定" config_rows
e2e_expect_output "in the middle both moves apply" 11111 config_enabled "${rowButtons[@]}"
config_click_row 0
e2e_expect_output "the first row selected: all but ↑ apply" 11101 config_enabled "${rowButtons[@]}"
e2e_key Down
e2e_expect_output "Down moves the selection to the second row" \
  "notepad.exe|notepad.pnl|両/300,200 *mspaint.exe|general.pnl|両/未定 |general.pnl|両/未定" config_rows
e2e_expect_output "and the row buttons follow it" 11111 config_enabled "${rowButtons[@]}"
config_click_row 2
e2e_click_caption "$dlg" "$config" 削除
e2e_expect_output "削除 removes the row and selects none" \
  "notepad.exe|notepad.pnl|両/300,200 mspaint.exe|general.pnl|両/未定" config_rows
e2e_expect_output "with nothing selected the row buttons are off" 00000 config_enabled "${rowButtons[@]}"

# Tablet button 3: its key captured by typing it.
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDC_TABLET3_CAPTURE)"
e2e_expect_window visible "$dlg" "$keyInput"
e2e_shot config_key_input_dialog
e2e_key F5
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$keyInput" || e2e_fail "the key input dialog closes on the key"
e2e_expect_item "the captured key shows in the third box by name" text "$dlg" "$config" "$(e2e_id tool IDC_TABLET3_NAME)" F5
e2e_expect_item "and by code" text "$dlg" "$config" "$(e2e_id tool IDC_TABLET3_CODE)" 0x74
# Tablet button 1: its key chosen from the list; button 2: its key's name typed.
e2e_choose_entry "$dlg" "$config" "$(e2e_id tool IDC_TABLET1_NAME)" F6
e2e_expect_item "a key chosen from the first list shows by code" text "$dlg" "$config" "$(e2e_id tool IDC_TABLET1_CODE)" 0x75
e2e_retype "$dlg" "$config" "$(e2e_id tool IDC_TABLET2_NAME)" F8
e2e_expect_item "a key name typed into the second box shows by code" text "$dlg" "$config" "$(e2e_id tool IDC_TABLET2_CODE)" 0x77

# The device test: a key from the keyboard carries no device bits.
e2e_click_caption "$dlg" "$config" チェック
e2e_expect_window visible "$dlg" "$keyInput"
e2e_key a
e2e_expect_item "チェック shows the key's flag bits above bit 3" text "$dlg" "$config" "$(e2e_id tool IDC_KEYDEV_TEST)" 0x0000000
e2e_click_caption "$dlg" "$config" チェック
e2e_expect_window visible "$dlg" "$keyInput"
e2e_click_caption "$dlg" "$keyInput" キャンセル
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$keyInput" || e2e_fail "cancel closes the key input dialog"
e2e_check_equal "a cancelled test leaves the box empty" "" "$(e2e_item_field text "$dlg" "$config" "$(e2e_id tool IDC_KEYDEV_TEST)")"
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDC_CLICK_SOUND)"
e2e_type "x"
e2e_expect_item "and the next key reaches the window in front again" text "$dlg" "$config" "$(e2e_id tool IDC_CLICK_SOUND)" x

# The device flag's check box makes its bit box and OnOff apply, and back.
keydevFields() { config_enabled IDC_KEYDEV_BIT IDC_KEYDEV_ONOFF; }
e2e_click_caption "$dlg" "$config" キー変換デバイスをフラグ指定
e2e_expect_output "キー変換デバイスをフラグ指定 lets ビット and OnOff apply" 11 keydevFields
e2e_click_caption "$dlg" "$config" キー変換デバイスをフラグ指定
e2e_expect_output "and cleared again, not" 00 keydevFields

# ClearType: "逆順" sets BGR at once at normal rotation, "なし" puts back the
# orientation the dialog opened with.
opened=$(e2e_probe smoothing)
e2e_click_caption "$dlg" "$config" 逆順
e2e_expect_output "逆順 sets the stripe order at once" "smoothing 0" e2e_probe smoothing
e2e_check_equal "and lets the registry box apply" 1 "$(e2e_item_field enabled "$dlg" "$config" "$(e2e_id tool IDC_CLEARTYPE_REGISTRY)")"
e2e_click_caption "$dlg" "$config" なし
e2e_expect_output "なし puts back the order of the dialog's opening" "$opened" e2e_probe smoothing

# OK commits the table and the tablet key, and the panel comes back.
e2e_click_caption "$dlg" "$config" OK
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$config" || e2e_fail "OK closes the dialog"
# The dialog is gone before the tool writes the file.
conf_lines() { tr -d '\r' <"$QB_E2E_DIST/qbdconf.ini" | grep "$1" | paste -sd'|'; }
e2e_expect_output "OK writes the table" \
  'panel="notepad.exe","notepad.pnl",0,300,200|panel="mspaint.exe","general.pnl",0,-10000,-10000' conf_lines '^panel='
e2e_expect_output "and the captured key of tablet button 3" "tabkey=2,116" conf_lines '^tabkey=2,'
e2e_expect_output "and the chosen key of tablet button 1" "tabkey=0,117" conf_lines '^tabkey=0,'
e2e_expect_output "and the typed key of tablet button 2" "tabkey=1,119" conf_lines '^tabkey=1,'
e2e_activate Notepad -
e2e_expect_panel_at "Notepad's panel comes back after OK" "$notepadPanel"

# Cancel after deleting rows brings them back, in memory and on disk.
saved=$(cat "$QB_E2E_DIST/qbdconf.ini")
open_config "second opening"
e2e_check_equal "the click sound typed before OK is kept" x "$(e2e_item_field text "$dlg" "$config" "$(e2e_id tool IDC_CLICK_SOUND)")"
# edit_second_row BUTTON: the second row opened by a double click, notepad.exe
# chosen from the list of applications and 縦方向 clicked, then BUTTON of the
# entry dialog.
edit_second_row() {
  e2e_click_row "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_LIST)" 1 2
  e2e_expect_window visible "$dlg" "$entry"
  e2e_check_equal "a double click opens the row in the entry dialog" "mspaint.exe general.pnl" \
    "$(e2e_item_field text "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_APPLICATION)") $(e2e_item_field text "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_FILE)")"
  e2e_choose_entry "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_APPLICATION)" notepad.exe
  e2e_click_caption "$dlg" "$entry" 縦方向
  e2e_click_caption "$dlg" "$entry" "$1"
  qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$entry" || e2e_fail "$1 closes the entry dialog"
}
edit_second_row キャンセル
e2e_check_equal "cancel in the entry dialog leaves the row" \
  "notepad.exe|notepad.pnl|両/300,200 *mspaint.exe|general.pnl|両/未定" "$(config_rows)"
edit_second_row OK
e2e_expect_output "an application chosen from the list and an orientation replace the row's" \
  "notepad.exe|notepad.pnl|両/300,200 *notepad.exe|general.pnl|縦/未定" config_rows
config_click_row 0
e2e_click_caption "$dlg" "$config" 削除
config_click_row 0
e2e_click_caption "$dlg" "$config" 削除
e2e_expect_output "both rows deleted in the dialog" "" config_rows
e2e_click_caption "$dlg" "$config" キャンセル
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$config" || e2e_fail "cancel closes the dialog"
e2e_activate Notepad -
e2e_expect_panel_at "Notepad's panel comes back after cancel" "$notepadPanel"
e2e_check_equal "cancel leaves qbdconf.ini as it was" "$saved" "$(cat "$QB_E2E_DIST/qbdconf.ini")"
open_config "third opening"
e2e_check_equal "the deleted rows are back" \
  "notepad.exe|notepad.pnl|両/300,200 mspaint.exe|general.pnl|両/未定" "$(config_rows)"

# "エディタ" starts the editor beside the tool for the row's panel file.
config_click_row 0
e2e_click_caption "$dlg" "$config" エディタ
e2e_expect_window visible "$dlg" "QBDEdit - notepad.pnl"
e2e_probe post "$dlg" "QBDEdit - notepad.pnl" "$(e2e_message WmClose)" 0 0 >/dev/null
e2e_click_caption "$dlg" "$config" キャンセル
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$config" || e2e_fail "cancel closes the dialog"
