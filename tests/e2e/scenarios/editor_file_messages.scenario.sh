# A panel file with lines the editor cannot read: one message after the load
# lists them with their line numbers and reasons; the first save over the
# file keeps it as it was in <name>.bak. A save the system refuses says so
# with the file and the system's reason.

dialog=$e2e_dialog_class
folder=$QB_E2E_WORK/panels
mkdir -p "$folder"
panel=$folder/broken.pnl
printf 'pos=10,20\r\nno equals\r\nsize=100,40\r\nbtn="open\r\n' >"$panel"
cp "$panel" "$QB_E2E_WORK/original.pnl"

e2e_start qbdedit.exe "$(e2e_winpath "$panel")"
e2e_expect_message "パネルファイルの次の行を読み飛ばしました"
e2e_check_equal "the message lists each line with its reason" \
  "2行目: 「=」がありません|4行目: 引用符が閉じていません" \
  "$(grep '行目: ' <<<"$e2e_message_text" | paste -sd'|')"
e2e_check_equal "and says where the file as it was goes" "上書き保存するとこれらの行は消えます。元のファイルはbroken.pnl.bakに残ります" \
  "$(tail -n 1 <<<"$e2e_message_text")"
e2e_dismiss_message editor_skipped_lines_message
title=$(e2e_editor_title broken.pnl)
e2e_expect_window visible "$dialog" "$title"
e2e_check_equal "the lines read are loaded" "100 40" \
  "$(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)") $(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_HEIGHT)")"

e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
qb_poll "$e2e_timeout_ms" test -s "$panel.bak" || e2e_fail "保存 keeps the file as it was in broken.pnl.bak"
e2e_check_equal "the copy holds the file as it was" "" "$(cmp "$QB_E2E_WORK/original.pnl" "$panel.bak" 2>&1)"
e2e_check_equal "the saved file leaves the unread lines out" "" "$(grep -a -e 'no equals' -e 'btn=' "$panel")"

e2e_make_unwritable "$folder"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
e2e_expect_message "保存に失敗しました"
e2e_check_equal "the save failure names the file" "$(e2e_winpath "$panel")" \
  "$(sed -n '2,$p' <<<"$e2e_message_text" | sed '$d' | tr -d '\n')"
# Wine's own words for ERROR_ACCESS_DENIED in the Japanese locale.
e2e_check_equal "and gives the system's reason in its words" "アクセスが拒否されました。" "$(tail -n 1 <<<"$e2e_message_text")"
e2e_dismiss_message editor_save_failure
e2e_make_writable "$folder"
e2e_close_launched "$dialog" "$title"
