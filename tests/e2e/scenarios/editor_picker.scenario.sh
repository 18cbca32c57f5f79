# The menu command picker. Under Wine a menu belongs to the process that made
# it, so the walk down a menu bar runs in the picker host, which holds the
# editor's picker beside a Japanese menu bar of its own; with the real editor,
# Wine's Notepad is listed once and its unreadable menu bar gives an empty
# level, nothing false.

dialog=$e2e_dialog_class
picker=メニューの選択
host=(QbPickerHost qb-picker-host)

picker_rows() { e2e_list_rows "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_LIST)"; }
picker_double_click() { e2e_click_row "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_LIST)" "$1" 2; }
expect_rows() { e2e_expect_rows "$1" "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_LIST)" "${@:2}"; }

e2e_launch "${host[@]}" qb_picker_host.exe
e2e_probe post "${host[@]}" 0x8001 0 0 >/dev/null
e2e_expect_window visible "$dialog" "$picker"
expect_rows "the window list names the host once, with its title" "qb_picker_host.exe|qb-picker-host"
picker_double_click 0
expect_rows "the host's menu bar" "ファイル(&F)|次の階層へ" "編集(&E)|次の階層へ"
picker_double_click 0
expect_rows "the file menu with ids, a separator and a submenu" \
  "新規作成(&N)	Ctrl+N|ID=40001" "|------" "配置(&L)|次の階層へ" "終了(&X)|ID=40002"
e2e_shot editor_menu_picker
picker_double_click 2
expect_rows "a submenu opened" "右寄せ(&R)|ID=40011" "中央(&C)|ID=40012"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_BACK)"
expect_rows "\"戻る\" goes back up" \
  "新規作成(&N)	Ctrl+N|ID=40001" "|------" "配置(&L)|次の階層へ" "終了(&X)|ID=40002"
picker_double_click 1
expect_rows "a separator opens an empty level"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_BACK)"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_BACK)"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_BACK)"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_BACK)"
expect_rows "\"戻る\" at the window list stays there" "qb_picker_host.exe|qb-picker-host"
picker_double_click 0
picker_double_click 1
expect_rows "the edit menu" "すべて選択(&A)	Ctrl+A|ID=40003"
picker_double_click 0
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$picker" || e2e_fail "a command row closes the picker"
e2e_expect_output "the id goes into the menu id box" 40003 e2e_item_field text "${host[@]}" "$(e2e_id editor IDC_BTN_MENU_ID)"

# Reopened, it starts at the window list; cancel returns nothing.
e2e_probe post "${host[@]}" 0x8001 0 0 >/dev/null
e2e_expect_window visible "$dialog" "$picker"
expect_rows "a reopened picker starts at the window list" "qb_picker_host.exe|qb-picker-host"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$picker" || e2e_fail "cancel closes the picker"
e2e_check_equal "cancel leaves the menu id box alone" 40003 "$(e2e_item_field text "${host[@]}" "$(e2e_id editor IDC_BTN_MENU_ID)")"

# The real editor over Wine's Notepad: "検索" in the button dialog of a new
# menu button.
e2e_start_notepad
notepadTitle=$(e2e_text_of "$(e2e_window_field title Notepad -)")
title=$(e2e_editor_title)
e2e_launch_editor "$title"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_ADD)"
e2e_expect_window visible "$dialog" ボタンの設定
e2e_click_item "$dialog" ボタンの設定 "$(e2e_id editor IDC_BTN_MENU)"
e2e_expect_item "the menu kind enables \"検索\"" enabled "$dialog" ボタンの設定 "$(e2e_id editor IDC_BTN_MENU_PICK)" 1
e2e_click_item "$dialog" ボタンの設定 "$(e2e_id editor IDC_BTN_MENU_PICK)"
e2e_expect_window visible "$dialog" "$picker"
e2e_expect_output "Notepad is listed once, with its title" "notepad.exe|$notepadTitle" \
  eval 'picker_rows | grep -i "^notepad.exe|"'
e2e_check_equal "the editor's own windows have no menu bar and are not listed" "" \
  "$(picker_rows | grep -i '^qbdedit.exe|')"
row=$(picker_rows | grep -in "^notepad.exe|" | cut -d: -f1)
picker_double_click $((row - 1))
expect_rows "Notepad's menu bar, which Wine keeps to its own process, gives an empty level"
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDC_PICKER_BACK)"
e2e_expect_output "\"戻る\" leads back to the window list" "notepad.exe|$notepadTitle" \
  eval 'picker_rows | grep -i "^notepad.exe|"'
e2e_click_item "$dialog" "$picker" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$picker" || e2e_fail "cancel closes the picker"
e2e_check_equal "a cancelled pick leaves the menu id" 0 "$(e2e_item_field text "$dialog" ボタンの設定 "$(e2e_id editor IDC_BTN_MENU_ID)")"
