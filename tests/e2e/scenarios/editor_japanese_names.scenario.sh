# A panel file with a Japanese name, given on the command line as a user
# starts the editor (qbdedit.exe "panel\メモ帳.pnl"), is opened and saved
# under that name with its Japanese captions; a character that code page 932
# cannot hold, typed into a box, is refused with a message and left out, and
# a file name with one is refused and asked for again.

dialog=$e2e_dialog_class
buttonDialog=ボタンの設定
panel=$QB_E2E_DIST/panel/メモ帳.pnl
shipped=$(cd "$QB_E2E_DIST/panel" && ls)
cp "$QB_E2E_DIST/panel/notepad.pnl" "$panel"
# Also the file a wrongly taken name would make.
e2e_undo+=("rm -f '$panel' '$QB_E2E_DIST/panel/a.pnl'")
title=$(e2e_editor_title メモ帳.pnl)
e2e_launch_editor "$title" 'panel\メモ帳.pnl'
list=$(e2e_id editor IDC_BUTTON_LIST)
e2e_check_equal "the buttons are listed with their Japanese captions" "元に戻す|切り取り|コピー" \
  "$(e2e_list_rows "$dialog" "$title" "$list" | head -n 3 | cut -d'|' -f1 | paste -sd'|')"
e2e_shot editor_japanese_names_opened

e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)" 600
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
saved() { LC_ALL=C grep -q $'^size=600,66\r$' "$panel"; }
qb_poll "$e2e_timeout_ms" saved && e2e_ok "保存 writes メモ帳.pnl" || e2e_fail "保存 writes メモ帳.pnl" "$(head -n 3 "$panel")"
e2e_check_equal "its captions stay code page 932" 1 "$(iconv -f CP932 -t UTF-8 "$panel" | grep -c '"元に戻す"')"
e2e_check_equal "and no other file is made beside it" "メモ帳.pnl" \
  "$(cd "$QB_E2E_DIST/panel" && ls | grep -v -x -F "$shipped")"

# The euro sign, as a touch keyboard types it (the X keyboard has no key for
# it), one character at a time: the refused one brings the message at once.
euro=0x20ac
e2e_click_row "$dialog" "$title" "$list" 0 2
e2e_expect_window visible "$dialog" "$buttonDialog"
caption=$(e2e_id editor IDC_BTN_CAPTION)
e2e_retype "$dialog" "$buttonDialog" "$caption" ""
e2e_expect_item "the caption box is emptied" text "$dialog" "$buttonDialog" "$caption" ""
e2e_probe chars 0x61 "$euro" >/dev/null
e2e_expect_message "シフトJISにない文字は使えません"
e2e_dismiss_message editor_refused_character
e2e_expect_item "the refused character is left out of the box" text "$dialog" "$buttonDialog" "$caption" a
e2e_type b
e2e_expect_item "and typing goes on" text "$dialog" "$buttonDialog" "$caption" ab
e2e_click_item "$dialog" "$buttonDialog" "$(e2e_id editor IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$buttonDialog" || e2e_fail "cancel closes the button dialog"

e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE_AS)"
e2e_expect_window visible "$dialog" パネルの保存
e2e_probe chars 0x61 "$euro" >/dev/null
e2e_probe keys 0 +0x0d -0x0d >/dev/null
e2e_expect_message "このファイル名にはシフトJISにない文字があります"
e2e_dismiss_message editor_refused_file_name
e2e_choose_file パネルの保存 "$(e2e_winpath "$QB_E2E_WORK/saved")"
qb_poll "$e2e_timeout_ms" test -s "$QB_E2E_WORK/saved.pnl" && e2e_ok "the name chosen again is saved" ||
  e2e_fail "the name chosen again is saved"
e2e_check_equal "and none with the refused name" "" "$(find "$QB_E2E_DIST" "$QB_E2E_WORK" -name 'a*.pnl')"
e2e_close_launched "$dialog" "$(e2e_editor_title saved.pnl)"
