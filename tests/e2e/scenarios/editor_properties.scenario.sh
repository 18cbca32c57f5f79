# The editor's main dialog over a panel file: the panel's values in the
# fields, the preview following each keystroke, shown only while its box is
# checked and the panel has a size, hidden by a right click; save as, also to
# a place that cannot be written; a saved panel loads back into the same file.

dialog=$e2e_dialog_class
preview=(QBDPanel qbd)
folder="$QB_E2E_WORK/my panels"
mkdir -p "$folder"
mv "$(e2e_panel_copy doc 100,620)" "$folder/"
cp "$e2e_panels/cells.png" "$folder/"

title=$(e2e_editor_title doc.pnl)
# Wine quotes an argument with a space when it builds the command line.
e2e_launch_editor "$title" "$(e2e_winpath "$folder/doc.pnl")"
field() { e2e_item_field text "$dialog" "$title" "$(e2e_id editor "$1")"; }
fields() { local name; for name in "$@"; do printf '%s ' "$(field "$name")"; done; }
e2e_check_equal "position, size and background of the file" "100 620 400 100 255 255 255 " \
  "$(fields IDC_POS_X IDC_POS_Y IDC_WIDTH IDC_HEIGHT IDC_BK_RED IDC_BK_GREEN IDC_BK_BLUE)"
e2e_check_equal "font colour, frame and button colours" "0 0 0 255 0 0 0 255 200 0 0 255 0 200 0 255 " \
  "$(fields IDC_FONT_RED IDC_FONT_GREEN IDC_FONT_BLUE IDC_FONT_ALPHA IDC_FRAME_RED IDC_FRAME_GREEN IDC_FRAME_BLUE IDC_FRAME_ALPHA IDC_NORMAL_RED IDC_NORMAL_GREEN IDC_NORMAL_BLUE IDC_NORMAL_ALPHA IDC_OVER_RED IDC_OVER_GREEN IDC_OVER_BLUE IDC_OVER_ALPHA)"
e2e_check_equal "the font summary" "$(e2e_probe_text "ＭＳ ゴシック,-14,")" "$(field IDC_FONT)"
e2e_check_equal "the texture box" "$(e2e_probe_text "$(e2e_winpath "$folder/cells.png")")" "$(field IDC_TEXTURE)"
e2e_check_equal "the preview is hidden at first" 0 "$(e2e_window_field visible "${preview[@]}")"

e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)"
e2e_expect_output "\"プレビュー\" shows the panel where its file says" "1 100 620 500 720" \
  eval 'echo "$(e2e_window_field visible "${preview[@]}") $(e2e_window_field rect "${preview[@]}")"'
e2e_check_equal "the preview is not layered" 0x08000088 "$(e2e_window_field exstyle "${preview[@]}")"

e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)" 300
e2e_expect_output "typing a width resizes the preview" "100 620 400 720" e2e_window_field rect "${preview[@]}"
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_POS_X)" 150
e2e_expect_output "typing a position moves the preview" "150 620 450 720" e2e_window_field rect "${preview[@]}"
# The background above the first button.
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_BK_RED)" 0
e2e_expect_pixels "typing a colour component repaints the preview" 8 "190 625 0 255 255"

xdotool mousemove 190 625 click 3
e2e_expect_output "a right click hides the preview" 0 e2e_window_field visible "${preview[@]}"
e2e_check_equal "a right click clears \"プレビュー\"" 0 "$(e2e_item_field checked "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)")"

# Without a width the checked box shows nothing, until a width is typed.
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)" ""
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)"
e2e_expect_item "\"プレビュー\" is checked" checked "$dialog" "$title" "$(e2e_id editor IDC_PREVIEW)" 1
e2e_check_equal "a panel without width is not shown" 0 "$(e2e_window_field visible "${preview[@]}")"
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_WIDTH)" 300
e2e_expect_output "typing a width shows it" "1 150 620 450 720" \
  eval 'echo "$(e2e_window_field visible "${preview[@]}") $(e2e_window_field rect "${preview[@]}")"'
e2e_shot editor_main_dialog

# A tap on a preview button (Shift+A) sends nothing to the application in front.
targetLog=$(e2e_log_path qb-target)
editor=$e2e_launched_pid
e2e_launch_target "$targetLog"
e2e_activate QbTarget qb-target
e2e_click 190 650
e2e_key_fence "$targetLog"
e2e_check_equal "a tap on the preview leaves the application in front and sends it no key" "" "$(e2e_matching_lines "$targetLog" ' vk=0x(41|a0|10) ')"
e2e_close_launched QbTarget qb-target
e2e_launched_pid=$editor

# The texture button, cleared, is drawn like any button; chosen again, from
# its cell. The texture dialog starts at the texture file.
textureButton="445 650"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_TEXTURE_CLEAR)"
e2e_expect_item "\"クリア\" empties the texture box" text "$dialog" "$title" "$(e2e_id editor IDC_TEXTURE)" ""
e2e_expect_pixels "without texture the button has its normal fill" 8 "$textureButton 200 0 0"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_TEXTURE_PICK)"
e2e_choose_file "画像ファイルの読み込み" "$(e2e_winpath "$folder/cells.png")" editor_texture_dialog
e2e_expect_item "the chosen texture is in its box" text "$dialog" "$title" "$(e2e_id editor IDC_TEXTURE)" \
  "$(e2e_probe_text "$(e2e_winpath "$folder/cells.png")")"
e2e_expect_pixels "the chosen texture is drawn at once" 8 "$textureButton 255 0 255"

# A colour picked for the normal look: the colour dialog starts from it, and
# the alpha typed before stays.
e2e_retype "$dialog" "$title" "$(e2e_id editor IDC_NORMAL_ALPHA)" 128
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_NORMAL_PICK)"
# picker_opened: a dialog of the system's in front of the editor; its title
# goes to picker.
picker=""
picker_opened() {
  local answer
  answer=$(e2e_probe foreground)
  grep -qx "class $dialog" <<<"$answer" || return 1
  picker=$(e2e_text_of "$(sed -n 's/^title //p' <<<"$answer")")
  [ "$picker" != "$title" ]
}
qb_poll "$e2e_timeout_ms" picker_opened || e2e_abort "the colour dialog opens"
colourDialog=$picker
e2e_shot editor_colour_dialog
# The colour dialog's red, green and blue boxes.
e2e_check_equal "the colour dialog starts from the normal colour" "200 0 0 " \
  "$(for name in COLOR_RED COLOR_GREEN COLOR_BLUE; do
    printf '%s ' "$(e2e_item_field text "$dialog" "$colourDialog" "$(e2e_id system "$name")")"
  done)"
e2e_retype "$dialog" "$colourDialog" "$(e2e_id system COLOR_RED)" 10
e2e_click_item "$dialog" "$colourDialog" "$(e2e_id system IDOK)"
e2e_expect_item "the picked colour is in the boxes" text "$dialog" "$title" "$(e2e_id editor IDC_NORMAL_RED)" 10
e2e_check_equal "the picked colour keeps its alpha" 128 "$(field IDC_NORMAL_ALPHA)"

# Each row's boxes in the order red, green, blue, alpha, and its 選択 right
# of the boxes it fills (the background's after a gap).
e2e_read_places "$dialog" "$title"
pairs=(BK_RED:BK_GREEN BK_GREEN:BK_BLUE BK_BLUE:BK_PICK:60 TEXTURE:TEXTURE_CLEAR TEXTURE_CLEAR:TEXTURE_PICK
  FONT:FONT_PICK)
for colour in FONT FRAME NORMAL OVER PUSH TOGGLE; do
  pick=${colour}_PICK
  [ "$colour" != FONT ] || pick=FONT_COLOR_PICK
  pairs+=("${colour}_RED:${colour}_GREEN" "${colour}_GREEN:${colour}_BLUE" "${colour}_BLUE:${colour}_ALPHA" "${colour}_ALPHA:$pick")
done
misplaced=""
for pair in "${pairs[@]}"; do
  IFS=: read -r left right gap <<<"$pair"
  e2e_beside "$(e2e_id editor "IDC_$left")" "$(e2e_id editor "IDC_$right")" $gap || misplaced+="IDC_$right "
done
e2e_check_equal "the colour boxes of each row in order, each 選択 beside the boxes it fills" "" "$misplaced"

# The font dialog starts from the panel's font: OK without a change keeps its
# face. (Wine's dialog rounds the size to whole points: -14 comes back -15.)
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_FONT_PICK)"
qb_poll "$e2e_timeout_ms" picker_opened || e2e_abort "the font dialog opens"
e2e_shot editor_font_dialog
e2e_click_item "$dialog" "$picker" "$(e2e_id system IDOK)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$picker" || e2e_fail "OK closes the font dialog"
e2e_check_equal "OK in the font dialog without a change keeps the face" "$(e2e_probe_text "ＭＳ ゴシック")" "$(field IDC_FONT | cut -d, -f1)"
# A face typed over the one the dialog starts with, then Return.
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_FONT_PICK)"
qb_poll "$e2e_timeout_ms" picker_opened && qb_poll "$e2e_timeout_ms" e2e_keys_reach_foreground || e2e_abort "the font dialog opens again"
e2e_type "MS UI Gothic"
e2e_key Return
qb_poll "$e2e_timeout_ms" e2e_window_gone "$dialog" "$picker" || e2e_fail "Return closes the font dialog"
e2e_check_equal "the chosen face is the panel's" "MS UI Gothic" "$(field IDC_FONT | cut -d, -f1)"

# Save as into a folder that cannot be written: the failure is shown and the
# caption names the new file all the same.
e2e_make_unwritable "$folder"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE_AS)"
e2e_choose_file "パネルの保存" "$(e2e_winpath "$folder/unwritable.pnl")" editor_save_dialog
e2e_expect_message "保存に失敗しました"
e2e_dismiss_message editor_save_failure
e2e_make_writable "$folder"
title=$(e2e_editor_title unwritable.pnl)
e2e_expect_window visible "$dialog" "$title"

e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE_AS)"
e2e_choose_file "パネルの保存" "$(e2e_winpath "$QB_E2E_WORK/saved.pnl")"
title=$(e2e_editor_title saved.pnl)
e2e_expect_window visible "$dialog" "$title"
e2e_check_equal "the saved file holds the edits" "pos=150,620 size=300,100 bkcolor=0,255,255" \
  "$(LC_ALL=C grep -E '^(pos|size|bkcolor)=' "$QB_E2E_WORK/saved.pnl" | tr -d '\r' | paste -sd' ')"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_QUIT)"
e2e_expect_exit "\"quit\" ends the editor" 0

# Loaded through "load" and saved again: the same bytes.
title=$(e2e_editor_title)
e2e_launch_editor "$title"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_LOAD)"
e2e_choose_file "パネルの読み込み" "$(e2e_winpath "$QB_E2E_WORK/saved.pnl")" editor_open_dialog
title=$(e2e_editor_title saved.pnl)
e2e_expect_window visible "$dialog" "$title"
e2e_check_equal "the loaded panel shows its position" "150 620 " "$(fields IDC_POS_X IDC_POS_Y)"
mv "$QB_E2E_WORK/saved.pnl" "$QB_E2E_WORK/first.pnl"
e2e_click_item "$dialog" "$title" "$(e2e_id editor IDC_SAVE)"
if qb_poll "$e2e_timeout_ms" test -s "$QB_E2E_WORK/saved.pnl" && cmp -s "$QB_E2E_WORK/first.pnl" "$QB_E2E_WORK/saved.pnl"; then
  e2e_ok "a panel loaded and saved again gives the same bytes"
else
  e2e_fail "a panel loaded and saved again gives the same bytes" "$(diff <(tr -d '\r' <"$QB_E2E_WORK/first.pnl") <(tr -d '\r' <"$QB_E2E_WORK/saved.pnl" 2>&1))"
fi
