# The editor's button list and button dialog over a panel file: the rows of
# both lists; a new button "test" shown in the list and the preview while its
# dialog is open and gone after cancel; an edit of caption and kind undone by
# cancel; the key chosen from the list, typed in another case, unknown, and
# captured with "入力" while no other window gets the key; the kind switching
# the fields on and off; up, down and delete.

dialog=$e2e_dialog_class
buttonDialog=ボタンの設定
preview=(QBDPanel qbd)
title=$(e2e_editor_title buttons.pnl)
e2e_launch_editor "$title" "$(e2e_winpath "$(e2e_panel_copy buttons 100,560)")"

buttonRows=(
  "|10,10,60,40|push,key=A+shift" "|80,10,60,40|shot,key=B+ctrl" "|150,10,60,40|toggle,key=C"
  "|220,10,60,40|menu,id=40001" "|290,10,60,40|push,key=D tex(0,0,10,10)" "日本語ラベル|10,60,200,34|static"
)
e2e_expect_rows "the button list shows caption, place and kind of each button" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "${buttonRows[@]}"
e2e_expect_rows "the key translation list shows both keys, the modifiers and the toggle" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" \
  "Q(0x51)|Z(0x5a)+ctrl" "W(0x57)|X(0x58)トグル" "タブレットボタン1(0x100)|Enter(0x0d)"
for list in IDC_BUTTON_LIST IDC_KEY_LIST; do
  e2e_expect_unclipped "the columns of $list fit their texts" "$dialog" "$title" "$(e2e_id editor $list)"
done
enabled() { local name; for name in "$@"; do printf '%s' "$(e2e_item_field enabled "$dialog" "$title" "$(e2e_id editor "$name")")"; done; }
e2e_check_equal "with no row selected delete, up, down and key delete are off" 0000 "$(enabled IDC_BUTTON_DELETE IDC_BUTTON_UP IDC_BUTTON_DOWN IDC_KEY_DELETE)"

# "test" while the dialog is open: in the list and in the preview, at the
# panel's top left corner (the first button's fill shows there).
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)"
e2e_expect_pixels "the preview shows the panel background at its corner" 8 "104 564 255 255 255"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_ADD)"
e2e_expect_window visible "$dialog" "$buttonDialog"
e2e_expect_rows "a new button \"test\" is listed while its dialog is open" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" \
  "${buttonRows[@]}" "test|0,0,32,16|push,key=テンキー1"
e2e_expect_pixels "and is drawn in the preview" 8 "104 564 200 0 0"
e2e_check_equal "the dialog's preview box follows the main dialog's" 1 "$(e2e_item_field checked "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_PREVIEW)")"
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_PREVIEW)"
e2e_expect_output "unchecked there, it hides the preview" 0 e2e_window_field visible "${preview[@]}"
e2e_check_equal "and clears the main dialog's box" 0 "$(e2e_item_field checked "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)")"
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_PREVIEW)"
e2e_expect_output "checked again, it shows the preview" 1 e2e_window_field visible "${preview[@]}"
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "cancel closes the button dialog"
e2e_expect_rows "after cancel the new button is gone from the list" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "${buttonRows[@]}"
e2e_expect_pixels "and from the preview" 8 "104 564 255 255 255"

# An existing button: caption and kind changed, then cancelled.
e2e_click_row "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" 1 2
e2e_expect_window visible "$dialog" "$buttonDialog"
field() { e2e_item_field "$1" "$dialog" "$buttonDialog" "$(e2e_id editor "$2")"; }
fields() { local name; for name in "${@:2}"; do printf '%s ' "$(field "$1" "$name")"; done; }
e2e_check_equal "a double click opens the button's fields" "80 10 60 40 0x42 " "$(fields text IDC_BTN_X IDC_BTN_Y IDC_BTN_WIDTH IDC_BTN_HEIGHT IDC_BTN_KEY_CODE)"
e2e_check_equal "its kind and modifiers" "0 0 1 0 0 0 1 0 0 " "$(fields checked IDC_BTN_STATIC IDC_BTN_PUSH IDC_BTN_SHOT IDC_BTN_TOGGLE IDC_BTN_MENU IDC_BTN_SHIFT IDC_BTN_CTRL IDC_BTN_ALT IDC_BTN_TEXTURE)"
e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_CAPTION)" changed
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_MENU)"
e2e_expect_output "\"メニュー\" disables the key fields and enables the menu fields" "0 0 0 0 0 1 1 0 0 0 0 " \
  fields enabled IDC_BTN_KEY IDC_BTN_KEY_INPUT IDC_BTN_SHIFT IDC_BTN_CTRL IDC_BTN_ALT IDC_BTN_MENU_ID IDC_BTN_MENU_PICK IDC_BTN_TEX_X IDC_BTN_TEX_Y IDC_BTN_TEX_WIDTH IDC_BTN_TEX_HEIGHT
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_STATIC)"
e2e_expect_output "\"スタティック\" disables both" "0 0 0 0 0 0 0 " fields enabled IDC_BTN_KEY IDC_BTN_KEY_INPUT IDC_BTN_SHIFT IDC_BTN_CTRL IDC_BTN_ALT IDC_BTN_MENU_ID IDC_BTN_MENU_PICK
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_SHOT)"
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_TEXTURE)"
e2e_expect_output "\"テクスチャ使用\" enables the texture cell" "1 1 1 1 " fields enabled IDC_BTN_TEX_X IDC_BTN_TEX_Y IDC_BTN_TEX_WIDTH IDC_BTN_TEX_HEIGHT
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "cancel closes the button dialog"
e2e_expect_rows "after cancel the button is exactly as before" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "${buttonRows[@]}"

# The key of the first button: chosen, typed in another case, unknown, captured.
e2e_click_row "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" 0 2
e2e_expect_window visible "$dialog" "$buttonDialog"
e2e_choose_entry "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY)" Esc
e2e_expect_item "choosing Esc shows its code" text "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY_CODE)" 0x1b
e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY)" ENTER
e2e_expect_item "a name typed in another case is found" text "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY_CODE)" 0x0d
e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY)" nosuchkey
e2e_expect_item "an unknown name shows ???" text "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY_CODE)" "???"

targetLog=$(e2e_log_path qb-target)
e2e_launch_target "$targetLog"
e2e_activate "$dialog" "$buttonDialog"
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY_INPUT)"
e2e_expect_window foreground "$dialog" キー入力
e2e_check_equal "the key input dialog stays above other windows" 1 "$(e2e_window_field topmost "$dialog" キー入力)"
read -r left top right bottom <<<"$(e2e_window_field rect "$dialog" キー入力)"
e2e_check_equal "and is centred on the screen" "512 384" \
  "$(((left + right + 1) / 2 / 4 * 4)) $(((top + bottom + 1) / 2 / 4 * 4))"
e2e_check_equal "the key input dialog asks for a key" "title $(e2e_probe_text キー入力)" \
  "$(e2e_probe textwindow 設定するキーを押してください | grep '^title ')"
e2e_shot editor_key_input
# The key typed into another window while the dialog waits: its press is
# captured and reaches no window; its release comes after the dialog has
# ended and freed the capture.
e2e_activate QbTarget qb-target
mark=$(e2e_log_mark "$targetLog")
e2e_key F5
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" キー入力 || e2e_fail "a key closes the key input dialog"
e2e_expect_item "the captured key is in the combo box" text "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY)" F5
e2e_expect_item "and its code in the code box" text "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_KEY_CODE)" 0x74
e2e_key_fence "$targetLog"
e2e_check_equal "the captured key reached no other window" "" \
  "$(e2e_matching_lines_after "$targetLog" "$mark" '^(WM_KEYDOWN vk=0x74|WM_CHAR) ')"
e2e_activate "$dialog" "$buttonDialog"
e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_CAPTION)" "F5 key"
e2e_expect_item "after the capture keys reach the windows again" text "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_CAPTION)" "F5 key"
e2e_shot editor_button_dialog
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDOK)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "OK closes the button dialog"
e2e_expect_rows "OK keeps the captured key" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" \
  "F5 key|10,10,60,40|push,key=F5+shift" "${buttonRows[@]:1}"

# Up, down and delete move and remove whole buttons.
e2e_click_row "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" 0
e2e_expect_output "a selected first row allows delete and down only" 1010 enabled IDC_BUTTON_DELETE IDC_BUTTON_UP IDC_BUTTON_DOWN IDC_KEY_DELETE
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_DOWN)"
e2e_expect_rows "down swaps the first two buttons" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" \
  "${buttonRows[1]}" "F5 key|10,10,60,40|push,key=F5+shift" "${buttonRows[@]:2}"
e2e_check_equal "the moved row stays selected" 1 "$(e2e_selected_row "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)")"
e2e_check_equal "and the buttons follow its place" 1110 "$(enabled IDC_BUTTON_DELETE IDC_BUTTON_UP IDC_BUTTON_DOWN IDC_KEY_DELETE)"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_UP)"
e2e_expect_rows "up swaps them back" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "F5 key|10,10,60,40|push,key=F5+shift" "${buttonRows[@]:1}"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_DELETE)"
e2e_expect_rows "delete removes the selected button" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "${buttonRows[@]:1}"
e2e_check_equal "and leaves no row selected" 0000 "$(enabled IDC_BUTTON_DELETE IDC_BUTTON_UP IDC_BUTTON_DOWN IDC_KEY_DELETE)"
e2e_expect_pixels "the preview no longer draws it" 8 "115 575 255 255 255"
