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
e2e_expect_rows "the button list shows caption, place and kind of each button" "$dialog" "$title" 1054 "${buttonRows[@]}"
e2e_expect_rows "the key translation list shows both keys, the modifiers and the toggle" "$dialog" "$title" 1084 \
  "Q(0x51)|Z(0x5a)+ctrl" "W(0x57)|X(0x58)トグル" "タブレットボタン1(0x100)|Enter(0x0d)"
enabled() { local id; for id in "$@"; do printf '%s' "$(e2e_item_field enabled "$dialog" "$title" "$id")"; done; }
e2e_check_equal "with no row selected delete, up, down and key delete are off" 0000 "$(enabled 1056 1057 1058 1060)"

# "test" while the dialog is open: in the list and in the preview, at the
# panel's top left corner (the first button's fill shows there).
e2e_click_item "$dialog" "$title" 1053
e2e_expect_pixels "the preview shows the panel background at its corner" 8 "104 564 255 255 255"
e2e_click_item "$dialog" "$title" 1055
e2e_expect_window visible "$dialog" "$buttonDialog"
e2e_expect_rows "a new button \"test\" is listed while its dialog is open" "$dialog" "$title" 1054 \
  "${buttonRows[@]}" "test|0,0,32,16|push,key=テンキー1"
e2e_expect_pixels "and is drawn in the preview" 8 "104 564 200 0 0"
e2e_check_equal "the dialog's preview box follows the main dialog's" 1 "$(e2e_item_field checked "$dialog" "$buttonDialog" 1053)"
e2e_click_item "$dialog" "$buttonDialog" 1053
e2e_expect_output "unchecked there, it hides the preview" 0 e2e_window_field visible "${preview[@]}"
e2e_check_equal "and clears the main dialog's box" 0 "$(e2e_item_field checked "$dialog" "$title" 1053)"
e2e_click_item "$dialog" "$buttonDialog" 1053
e2e_expect_output "checked again, it shows the preview" 1 e2e_window_field visible "${preview[@]}"
e2e_click_item "$dialog" "$buttonDialog" 2
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "cancel closes the button dialog"
e2e_expect_rows "after cancel the new button is gone from the list" "$dialog" "$title" 1054 "${buttonRows[@]}"
e2e_expect_pixels "and from the preview" 8 "104 564 255 255 255"

# An existing button: caption and kind changed, then cancelled.
e2e_click_row "$dialog" "$title" 1054 1 2
e2e_expect_window visible "$dialog" "$buttonDialog"
field() { e2e_item_field "$1" "$dialog" "$buttonDialog" "$2"; }
fields() { local id; for id in "${@:2}"; do printf '%s ' "$(field "$1" "$id")"; done; }
e2e_check_equal "a double click opens the button's fields" "80 10 60 40 0x42 " "$(fields text 1056 1057 1058 1059 1077)"
e2e_check_equal "its kind and modifiers" "0 0 1 0 0 0 1 0 0 " "$(fields checked 1061 1062 1063 1064 1065 1067 1068 1069 1072)"
e2e_retype "$dialog" "$buttonDialog" 1060 changed
e2e_click_item "$dialog" "$buttonDialog" 1065
e2e_expect_output "\"メニュー\" disables the key fields and enables the menu fields" "0 0 0 0 0 1 1 0 0 0 0 " \
  fields enabled 1066 1078 1067 1068 1069 1070 1071 1073 1074 1075 1076
e2e_click_item "$dialog" "$buttonDialog" 1061
e2e_expect_output "\"スタティック\" disables both" "0 0 0 0 0 0 0 " fields enabled 1066 1078 1067 1068 1069 1070 1071
e2e_click_item "$dialog" "$buttonDialog" 1063
e2e_click_item "$dialog" "$buttonDialog" 1072
e2e_expect_output "\"テクスチャ使用\" enables the texture cell" "1 1 1 1 " fields enabled 1073 1074 1075 1076
e2e_click_item "$dialog" "$buttonDialog" 2
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "cancel closes the button dialog"
e2e_expect_rows "after cancel the button is exactly as before" "$dialog" "$title" 1054 "${buttonRows[@]}"

# The key of the first button: chosen, typed in another case, unknown, captured.
e2e_click_row "$dialog" "$title" 1054 0 2
e2e_expect_window visible "$dialog" "$buttonDialog"
e2e_choose_entry "$dialog" "$buttonDialog" 1066 Esc
e2e_expect_item "choosing Esc shows its code" text "$dialog" "$buttonDialog" 1077 0x1b
e2e_retype "$dialog" "$buttonDialog" 1066 ENTER
e2e_expect_item "a name typed in another case is found" text "$dialog" "$buttonDialog" 1077 0x0d
e2e_retype "$dialog" "$buttonDialog" 1066 nosuchkey
e2e_expect_item "an unknown name shows ???" text "$dialog" "$buttonDialog" 1077 "???"

targetLog=$(e2e_log_path qb-target)
e2e_launch_target "$targetLog"
e2e_activate "$dialog" "$buttonDialog"
e2e_click_item "$dialog" "$buttonDialog" 1078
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
e2e_expect_item "the captured key is in the combo box" text "$dialog" "$buttonDialog" 1066 F5
e2e_expect_item "and its code in the code box" text "$dialog" "$buttonDialog" 1077 0x74
e2e_key_fence "$targetLog"
e2e_check_equal "the captured key reached no other window" "" \
  "$(e2e_matching_lines_after "$targetLog" "$mark" '^(WM_KEYDOWN vk=0x74|WM_CHAR) ')"
e2e_activate "$dialog" "$buttonDialog"
e2e_retype "$dialog" "$buttonDialog" 1060 "F5 key"
e2e_expect_item "after the capture keys reach the windows again" text "$dialog" "$buttonDialog" 1060 "F5 key"
e2e_shot editor_button_dialog
e2e_click_item "$dialog" "$buttonDialog" 1
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "OK closes the button dialog"
e2e_expect_rows "OK keeps the captured key" "$dialog" "$title" 1054 \
  "F5 key|10,10,60,40|push,key=F5+shift" "${buttonRows[@]:1}"

# Up, down and delete move and remove whole buttons.
e2e_click_row "$dialog" "$title" 1054 0
e2e_expect_output "a selected first row allows delete and down only" 1010 enabled 1056 1057 1058 1060
e2e_click_item "$dialog" "$title" 1058
e2e_expect_rows "down swaps the first two buttons" "$dialog" "$title" 1054 \
  "${buttonRows[1]}" "F5 key|10,10,60,40|push,key=F5+shift" "${buttonRows[@]:2}"
e2e_check_equal "the moved row stays selected" 1 "$(e2e_selected_row "$dialog" "$title" 1054)"
e2e_check_equal "and the buttons follow its place" 1110 "$(enabled 1056 1057 1058 1060)"
e2e_click_item "$dialog" "$title" 1057
e2e_expect_rows "up swaps them back" "$dialog" "$title" 1054 "F5 key|10,10,60,40|push,key=F5+shift" "${buttonRows[@]:1}"
e2e_click_item "$dialog" "$title" 1056
e2e_expect_rows "delete removes the selected button" "$dialog" "$title" 1054 "${buttonRows[@]:1}"
e2e_check_equal "and leaves no row selected" 0000 "$(enabled 1056 1057 1058 1060)"
e2e_expect_pixels "the preview no longer draws it" 8 "115 575 255 255 255"
