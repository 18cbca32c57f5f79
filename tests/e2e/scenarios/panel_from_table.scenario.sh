# A new panel made from the configuration dialog's table: a row added with a
# panel file name that is not there yet, "エディタ" opening the editor on it,
# a button added and saved there without a save dialog, OK; the tool then
# shows the new panel over Notepad, and its button types into Notepad.

e2e_tray_desktop
e2e_tool_folder
e2e_write_conf 'panel="","general.pnl",0,-10000,-10000'
config="Quillboard Config"
entry="パネル設定"
buttonDialog=ボタンの設定
dlg=$e2e_dialog_class
editor=$(e2e_editor_title mine.pnl)
created=$QB_E2E_DIST/panel/mine.pnl

e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
e2e_start_notepad
e2e_expect_output "the general panel is shown over Notepad" 1 e2e_window_field visible QBDPanel qbd
e2e_open_tray_menu "the tray menu opens"
e2e_key Down Down Return
e2e_expect_window visible "$dlg" "$config"

# 追加, then "..." with a new name typed without its extension.
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_ADD)"
e2e_expect_window visible "$dlg" "$entry"
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_PICK)"
e2e_choose_file "パネルファイルの指定" "$(e2e_winpath "$QB_E2E_DIST/panel/mine")" entry_new_panel_file
e2e_expect_item "a name not there yet is taken as a panel file" text "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_PANEL_FILE)" mine.pnl
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDC_ENTRY_APPLICATION)"
e2e_type "notepad.exe"
e2e_click_item "$dlg" "$entry" "$(e2e_id tool IDOK)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$entry" || e2e_fail "the entry dialog closes on OK"
e2e_check_equal "choosing the name made no file" "" "$(ls "$created" 2>/dev/null)"

# エディタ on the new row: the editor titled with the new name.
read -r _ _ _ left top right bottom _ <<<"$(e2e_probe rows "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_LIST)" | grep '^row 1 ')"
e2e_click $(((left + right) / 2)) $(((top + bottom) / 2))
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDC_ENTRY_EDITOR)"
e2e_expect_window visible "$dlg" "$editor"
e2e_check_equal "no message before the editor" "" "$(e2e_probe textwindow "パネルの読み込みに失敗しました")"
e2e_shot editor_new_from_table

# A button with the key X, then 保存: written under the new name, nothing asked.
e2e_click_item "$dlg" "$editor" "$(e2e_id editor IDC_BUTTON_ADD)"
e2e_expect_window visible "$dlg" "$buttonDialog"
e2e_retype "$dlg" "$buttonDialog" "$(e2e_id editor IDC_BTN_CAPTION)" new
e2e_retype "$dlg" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY)" X
e2e_click_item "$dlg" "$buttonDialog" "$(e2e_id editor IDOK)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$buttonDialog" || e2e_abort "OK closes the button dialog"
e2e_click_item "$dlg" "$editor" "$(e2e_id editor IDC_SAVE)"
qb_poll "$e2e_timeout_ms" test -s "$created" || e2e_fail "保存 writes the new panel file"
e2e_check_equal "保存 opened no save dialog" "" "$(e2e_probe find "$dlg" "パネルの保存")"
e2e_check_equal "the file holds the button" 'btn=0,0,32,16,"new",1,88,0,0,0,16,16' \
  "$(grep '^btn=' "$created" | tr -d '\r')"
e2e_probe post "$dlg" "$editor" "$(e2e_message WmClose)" 0 0 >/dev/null
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$editor" || e2e_fail "the editor closes"

# OK: the row is stored and the new panel serves Notepad.
e2e_click_item "$dlg" "$config" "$(e2e_id tool IDOK)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dlg" "$config" || e2e_fail "OK closes the dialog"
conf_rows() { tr -d '\r' <"$QB_E2E_DIST/qbdconf.ini" | grep '^panel=' | paste -sd'|'; }
e2e_expect_output "OK writes the new row" 'panel="","general.pnl",0,-10000,-10000|panel="notepad.exe","mine.pnl",0,-10000,-10000' \
  conf_rows
e2e_activate Notepad -
e2e_expect_panel_at "the new panel shows over Notepad" "$(e2e_panel_box mine.pnl 0 0)"
e2e_tap_button mine.pnl new
e2e_expect_output "its button's key reaches Notepad" "line x" e2e_notepad_text
e2e_expect_foreground "Notepad kept the foreground" Notepad
