# A panel built entirely in the editor: a push, a shot, a toggle and a menu
# button and two key translations, saved, loaded and saved again with the
# same bytes. The resident tool shows it over Wine's Notepad, where the
# buttons and translations work; the menu button carries Notepad's own
# "select all" command id, read from the menu resource of Notepad's program
# file since Wine lets no other process read Notepad's menu bar.

dialog=$e2e_dialog_class
buttonDialog=ボタンの設定
keyDialog=キー変換
e2e_tool_folder

selectAll=$(e2e_probe menuresource notepad.exe | grep -m 1 'Ctrl+A$' | sed 's/^command \([0-9]*\) .*/\1/')
[ -n "$selectAll" ] || e2e_abort "Notepad's menu resource has a command with Ctrl+A"
e2e_ok "Notepad's select-all command has the id $selectAll"

title=$(e2e_editor_title)
e2e_launch_editor "$title"
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_POS_X)" 300
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_POS_Y)" 650
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)" 152
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_HEIGHT)" 16

close_dialog() {
  e2e_click_item "$dialog" "$1" "$(e2e_id editor IDOK)"
  qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$1" || e2e_abort "OK closes $1"
}

# add_button X CAPTION KIND_RADIO KEY_OR_MENU_ID [CHECKBOX...]: a button of
# the new button's size, 32 x 16, at X,0, made in the button dialog; the
# radio button and checkboxes given by their id names.
add_button() {
  local box name
  e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_ADD)"
  e2e_expect_window visible "$dialog" "$buttonDialog"
  e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_X)" "$1"
  e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor IDC_BTN_CAPTION)" "$2"
  e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor "$3")"
  box=IDC_BTN_KEY
  [ "$3" != IDC_BTN_MENU ] || box=IDC_BTN_MENU_ID
  e2e_retype "$dialog" "$buttonDialog" "$(e2e_id editor "$box")" "$4"
  for name in "${@:5}"; do e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor "$name")"; done
  close_dialog "$buttonDialog"
}

# add_key INPUT OUTPUT [CHECKBOX...]: a key translation made in its dialog,
# the checkboxes given by their id names.
add_key() {
  local name
  e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_KEY_ADD)"
  e2e_expect_window visible "$dialog" "$keyDialog"
  e2e_retype "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_INPUT)" "$1"
  e2e_retype "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_OUTPUT)" "$2"
  for name in "${@:3}"; do e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor "$name")"; done
  close_dialog "$keyDialog"
}

add_button 0 push IDC_BTN_PUSH B
add_button 40 shot IDC_BTN_SHOT C IDC_BTN_SHIFT
add_button 80 tog IDC_BTN_TOGGLE D
add_button 120 menu IDC_BTN_MENU "$selectAll"
add_key F2 E
add_key F3 G IDC_KT_SHIFT
buttonRows=("push|0,0,32,16|push,key=B" "shot|40,0,32,16|shot,key=C+shift" "tog|80,0,32,16|toggle,key=D"
  "menu|120,0,32,16|menu,id=$selectAll")
keyRows=("F2(0x71)|E(0x45)" "F3(0x72)|G(0x47)+shift")
e2e_expect_rows "the button list holds the four buttons" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "${buttonRows[@]}"
e2e_expect_rows "the key translation list holds the two translations" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" "${keyRows[@]}"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)"
e2e_expect_item "the preview is shown" checked "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)" 1
e2e_shot editor_lists

e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE_AS)"
e2e_choose_file "パネルの保存" built
saved=$QB_E2E_DIST/panel/built.pnl
title=$(e2e_editor_title built.pnl)
e2e_expect_window visible "$dialog" "$title"
e2e_check_equal "the saved file holds the buttons and translations" \
  "btn=0,0,32,16,\"push\",1,66,0,0,0,16,16 btn=40,0,32,16,\"shot\",8194,67,0,0,0,16,16 btn=80,0,32,16,\"tog\",3,68,0,0,0,16,16 btn=120,0,32,16,\"menu\",4,97,$selectAll,0,0,16,16 key=113,69,0 key=114,71,2" \
  "$(LC_ALL=C grep -E '^(btn|key)=' "$saved" | tr -d '\r' | paste -sd' ')"

# Loaded through "load" and saved again: the same lists and the same bytes.
mv "$saved" "$QB_E2E_WORK/first.pnl"
cp "$QB_E2E_WORK/first.pnl" "$saved"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_LOAD)"
e2e_choose_file "パネルの読み込み" built.pnl
e2e_expect_rows "the loaded panel lists the same buttons" "$dialog" "$title" "$(e2e_id editor IDC_BUTTON_LIST)" "${buttonRows[@]}"
e2e_expect_rows "and the same translations" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" "${keyRows[@]}"
rm "$saved"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
if qb_poll "$e2e_timeout_ms" test -s "$saved" && cmp -s "$QB_E2E_WORK/first.pnl" "$saved"; then
  e2e_ok "the panel loaded and saved again has the same bytes"
else
  e2e_fail "the panel loaded and saved again has the same bytes" \
    "$(diff <(tr -d '\r' <"$QB_E2E_WORK/first.pnl") <(tr -d '\r' <"$saved" 2>&1))"
fi
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_QUIT)"
e2e_expect_exit "\"quit\" ends the editor" 0

# The resident tool with the panel for Notepad.
e2e_write_conf 'panel="notepad.exe","built.pnl",0,-10000,-10000'
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_start_notepad
e2e_expect_panel_at "the tool shows the built panel over Notepad" "300 650 452 666"
e2e_tap_button built.pnl push
e2e_expect_output "the push button types its key" "line b" e2e_notepad_text
e2e_tap_button built.pnl shot
e2e_expect_output "the shot button its key with Shift" "line bC" e2e_notepad_text
e2e_tap_button built.pnl tog
e2e_expect_output "the toggle button holds its key down" "line bCd" e2e_notepad_text
e2e_tap_button built.pnl tog
e2e_key F2 F3
e2e_expect_output "F2 and F3 are translated, F3 with Shift" "line bCdeG" e2e_notepad_text
e2e_tap_button built.pnl menu
e2e_expect_output "the menu button makes Notepad select all" "selection 0 5" e2e_probe selection Notepad -
e2e_expect_foreground "Notepad kept the foreground" Notepad
