# The editor's start-up: one editor at a time, the command line taken as one
# path relative to the program folder, a file that is not there yet, one that
# cannot be read, the key names it cannot do without; the main dialog left
# only by "quit" or its close box, and "save" of an untitled panel that is
# cancelled.

dialog=$e2e_dialog_class

# Started from another folder with a relative path: the file is looked for
# below the program folder, not below the caller's folder, which holds a
# decoy at another position.
relative=e2e-relative-$$.pnl
e2e_panel_copy decoy 7,7 >/dev/null
mkdir -p "$QB_E2E_WORK/panel"
cp "$QB_E2E_WORK/decoy.pnl" "$QB_E2E_WORK/panel/$relative"
cp "$(e2e_panel_copy real 100,500)" "$QB_E2E_DIST/panel/$relative"
start_editor_elsewhere() { cd "$QB_E2E_WORK" && exec wine "$QB_E2E_DIST/qbdedit.exe" "$@" >>"$QB_E2E_WORK/programs.out" 2>&1; }
qb_session_spawn start_editor_elsewhere "panel\\$relative"
e2e_launched_pid=$qb_spawned_pid
first=$qb_spawned_pid
title=$(e2e_editor_title "$relative")
e2e_expect_window visible "$dialog" "$title"
e2e_check_equal "a relative path names the file below the program folder" "100 500" \
  "$(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_POS_X)") $(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_POS_Y)")"
rm -f "$QB_E2E_DIST/panel/$relative"

# A second editor ends at once with -1 and opens nothing.
e2e_start qbdedit.exe "$(e2e_winpath "$QB_E2E_WORK/decoy.pnl")"
e2e_expect_exit "a second editor ends with -1" 255
e2e_check_equal "the second editor opened no dialog" "" "$(e2e_probe find "$dialog" "$(e2e_editor_title decoy.pnl)")"

# Enter and Esc leave the main dialog open: a box typed into after them
# still takes the keys.
e2e_launched_pid=$first
e2e_activate "$dialog" "$title"
e2e_key Return Escape
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_POS_Y)" 42
e2e_expect_item "after Enter and Esc the main dialog still takes keys" text "$dialog" "$title" "$(e2e_id editor IDC_POS_Y)" 42
e2e_close_launched "$dialog" "$title"
e2e_check_equal "the close box ends the editor with 0" 0 "$?"

# A file that is not there yet: a new default panel under its name, "save"
# writes it there without asking.
e2e_launch_editor "$(e2e_editor_title fresh.pnl)" "$(e2e_winpath "$QB_E2E_WORK/fresh.pnl")"
title=$(e2e_editor_title fresh.pnl)
e2e_check_equal "a new panel has the default size" "64 64" \
  "$(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)") $(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_HEIGHT)")"
e2e_shot editor_new_panel
for list in IDC_BUTTON_LIST IDC_KEY_LIST; do
  e2e_expect_unclipped "the titles of the empty $list fit their columns" "$dialog" "$title" "$(e2e_id editor $list)"
done
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
qb_poll "$e2e_timeout_ms" test -s "$QB_E2E_WORK/fresh.pnl" || e2e_fail "\"save\" writes the new panel under its name"
e2e_check_equal "\"save\" of the new panel asks nothing" "" "$(e2e_probe find "$dialog" "パネルの保存")"
e2e_check_equal "the new panel file starts with its position" "pos=0,0" "$(head -n 1 "$QB_E2E_WORK/fresh.pnl" | tr -d '\r')"
e2e_close_launched "$dialog" "$title"

# A file that is there but cannot be read (a folder of that name): the
# message naming it, without an owner, before the main dialog, which then
# shows an untitled default panel.
mkdir -p "$QB_E2E_WORK/unreadable.pnl"
e2e_start qbdedit.exe "$(e2e_winpath "$QB_E2E_WORK/unreadable.pnl")"
e2e_expect_message "パネルの読み込みに失敗しました"
e2e_check_equal "the read failure message names the file" "$(e2e_winpath "$QB_E2E_WORK/unreadable.pnl")" \
  "$(tail -n +2 <<<"$e2e_message_text" | tr -d '\n')"
e2e_check_equal "the read failure message has no owner" 0x00000000 "$e2e_message_owner"
e2e_check_equal "no main dialog before the message is answered" "" "$(e2e_probe find "$dialog" QBDEdit)"
e2e_dismiss_message editor_read_failure
title=$(e2e_editor_title)
e2e_expect_window visible "$dialog" "$title"
e2e_check_equal "the untitled panel has the default size" "64 64" \
  "$(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)") $(e2e_item_field text "$dialog" "$title" "$(e2e_id editor IDC_HEIGHT)")"

# "save" of an untitled panel asks like "save as"; cancelled, it writes
# nothing and the panel stays untitled.
before=$(ls -A "$QB_E2E_DIST/panel")
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
e2e_expect_window visible "$dialog" "パネルの保存"
e2e_click_item "$dialog" "パネルの保存" "$(e2e_id system IDCANCEL)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "パネルの保存" || e2e_fail "the save dialog closes"
e2e_check_equal "a cancelled save writes nothing" "$before" "$(ls -A "$QB_E2E_DIST/panel")"
e2e_check_equal "a cancelled save leaves the panel untitled" "$title" \
  "$(e2e_text_of "$(e2e_window_field title "$dialog" "$title")")"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_QUIT)"
e2e_expect_exit "\"quit\" ends the editor with 0" 0

# A path longer than a path buffer holds is refused rather than cut.
e2e_start qbdedit.exe "Z:\\$(printf 'a%.0s' {1..300}).pnl"
e2e_expect_message "パネルの読み込みに失敗しました"
e2e_dismiss_message
e2e_expect_window visible "$dialog" "$title"
e2e_close_launched "$dialog" "$title"

# Without keycode.ini the editor says so and ends with -1.
mkdir -p "$QB_E2E_WORK/nokeys"
cp "$QB_E2E_DIST"/*.exe "$QB_E2E_DIST"/*.dll "$QB_E2E_WORK/nokeys/"
start_editor_without_keys() { exec wine "$QB_E2E_WORK/nokeys/qbdedit.exe" >>"$QB_E2E_WORK/programs.out" 2>&1; }
qb_session_spawn start_editor_without_keys
e2e_launched_pid=$qb_spawned_pid
e2e_expect_message "キーコードの読み込みに失敗しました"
e2e_dismiss_message editor_keycode_failure
e2e_expect_exit "without keycode.ini the editor ends with -1" 255
