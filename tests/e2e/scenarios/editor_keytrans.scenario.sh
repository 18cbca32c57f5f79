# The key translation dialog: a tablet button taken as input key and refused
# as output key with "キー設定が不正です", an output key chosen from the list,
# "トグル" switching the modifier boxes off with their marks kept, Esc
# captured as a key with "入力", cancel restoring the entry, delete.

dialog=$e2e_dialog_class
keyDialog=キー変換
title=$(e2e_editor_title)
e2e_launch_editor "$title"
field() { e2e_item_field "$1" "$dialog" "$keyDialog" "$(e2e_id editor "$2")"; }
fields() { local name; for name in "${@:2}"; do printf '%s' "$(field "$1" "$name")"; done; }

e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_KEY_ADD)"
e2e_expect_window visible "$dialog" "$keyDialog"
e2e_expect_rows "a new entry is listed while its dialog is open" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" "0x00(0x00)|0x00(0x00)"
e2e_retype "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_INPUT)" tablet1
e2e_expect_item "a tablet button as input key shows its code" text "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_INPUT_CODE)" 0x100
e2e_retype "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_OUTPUT)" TABLET1
e2e_expect_item "as output key it shows ???" text "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_OUTPUT_CODE)" "???"
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDOK)"
e2e_expect_message "キー設定が不正です"
e2e_check_equal "the refusal is owned by the key translation dialog" \
  "$(e2e_probe find "$dialog" "$keyDialog" | sed 's/^window //')" "$e2e_message_owner"
e2e_dismiss_message
e2e_check_equal "the dialog stays open" 1 "$(e2e_window_field visible "$dialog" "$keyDialog")"

e2e_choose_entry "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_OUTPUT)" A
e2e_expect_item "an output key chosen from the list shows its code" text "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_OUTPUT_CODE)" 0x41
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_SHIFT)"
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_TOGGLE)"
e2e_expect_output "\"トグル\" disables Shift, Ctrl and Alt" 000 fields enabled IDC_KT_SHIFT IDC_KT_CTRL IDC_KT_ALT
e2e_check_equal "and keeps their marks" 1001 "$(fields checked IDC_KT_SHIFT IDC_KT_CTRL IDC_KT_ALT IDC_KT_TOGGLE)"
e2e_shot editor_key_translation
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_TOGGLE)"
e2e_expect_output "clearing \"トグル\" enables them again" 111 fields enabled IDC_KT_SHIFT IDC_KT_CTRL IDC_KT_ALT
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_TOGGLE)"
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDOK)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$keyDialog" || e2e_fail "OK takes a tablet button as input key"
e2e_expect_rows "the entry is listed with the toggle and without modifiers" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" \
  "タブレットボタン1(0x100)|A(0x41)トグル"

# Esc captured as the input key, then the edit cancelled.
e2e_click_row "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" 0 2
e2e_expect_window visible "$dialog" "$keyDialog"
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_INPUT_CAPTURE)"
e2e_expect_window foreground "$dialog" キー入力
e2e_key Escape
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" キー入力 || e2e_fail "Esc closes the key input dialog"
e2e_expect_item "Esc is captured as the key, not taken as cancel" text "$dialog" "$keyDialog" "$(e2e_id editor IDC_KT_INPUT_CODE)" 0x1b
e2e_check_equal "its name is in the input box" Esc "$(field text IDC_KT_INPUT)"
e2e_click_item "$dialog" "$keyDialog" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$keyDialog" || e2e_fail "cancel closes the dialog"
e2e_expect_rows "cancel puts the entry back" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" "タブレットボタン1(0x100)|A(0x41)トグル"
e2e_expect_unclipped "the key list's columns fit their texts" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)"

e2e_click_row "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)" 0
e2e_expect_item "a selected entry can be deleted" enabled "$dialog" "$title" "$(e2e_id editor IDC_KEY_DELETE)" 1
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_KEY_DELETE)"
e2e_expect_rows "delete removes it" "$dialog" "$title" "$(e2e_id editor IDC_KEY_LIST)"
e2e_check_equal "and nothing is left to delete" 0 "$(e2e_item_field enabled "$dialog" "$title" "$(e2e_id editor IDC_KEY_DELETE)")"
