# What the resident tool tells a user about its files, as the user sees it.
# A new user's qbdconf.ini with one quote missing: the tool reads every other
# line, says so in a balloon on its tray icon, and 終了 saves the rest while
# the file as it was stays beside it as qbdconf.ini.bak. A row whose panel
# file is missing: one balloon naming the file, however often its application
# comes back, while the other rows work. A qbdconf.ini that cannot be saved
# at 終了: the message names the file and the reason and asks whether to end
# anyway; いいえ keeps the tool, the end of the session only logs the failure,
# and once the file can be written 終了 saves.

e2e_tray_desktop
e2e_tool_folder
conf=$QB_E2E_DIST/qbdconf.ini
e2e_write_conf 'panel="notepad.exe,"notepad.pnl",0,400' 'panel="notepad.exe","notepad.pnl",0,300,200' \
  'panel="","general.pnl",0,100,100' 'tabkey=0,13' 'tabkey=1,112' 'click=ding.wav'
cp "$conf" "$QB_E2E_WORK/qbdconf.ini.before"

# Waits for a balloon (Wine shows it some seconds late) and shoots it as NAME.
expect_balloon() {
  local saved=$e2e_timeout_ms
  e2e_timeout_ms=10000
  if qb_poll "$e2e_timeout_ms" e2e_balloon_shown; then e2e_ok "$1"; else e2e_fail "$1" "see $(e2e_screenshot)"; fi
  e2e_timeout_ms=$saved
  e2e_shot "$2"
}

# Chooses 終了, the menu's first item, with a click as a user does.
choose_exit() {
  local left top right bottom
  e2e_open_tray_menu "$1"
  read -r left top right bottom <<<"$(e2e_open_menus | head -n 1)"
  e2e_click $((left + 20)) $((top + 10))
}

# Waits until the balloon has gone by itself.
expect_balloon_gone() {
  local saved=$e2e_timeout_ms
  e2e_timeout_ms=20000
  qb_poll "$e2e_timeout_ms" e2e_balloon_gone || e2e_fail "the balloon goes away by itself"
  e2e_timeout_ms=$saved
}

e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
expect_balloon "a balloon tells that qbdconf.ini was read in part" resident_file_messages_settings
e2e_check_equal "nothing is copied before a save" "no copy" "$([ -e "$conf.bak" ] && echo copy || echo no copy)"
choose_exit "the menu opens"
e2e_expect_exit "終了 ends the tool with 0" 0
e2e_check_equal "qbdconf.ini.bak holds the file as it was" "same" \
  "$(cmp -s "$conf.bak" "$QB_E2E_WORK/qbdconf.ini.before" && echo same || echo differs)"
saved=$(tr -d '\r' <"$conf")
e2e_check_equal "the broken row is gone" "" "$(grep ',400$' <<<"$saved")"
for line in 'panel="notepad.exe","notepad.pnl",0,300,200' 'panel="","general.pnl",0,100,100' 'tabkey=0,13' \
  'tabkey=1,112' 'click=ding.wav'; do
  e2e_check_equal "qbdconf.ini keeps $line" "$line" "$(grep -xF -- "$line" <<<"$saved")"
done

# A missing panel file.
e2e_write_conf 'panel="notepad.exe","missing.pnl",0,300,200' 'panel="","general.pnl",0,100,100'
generalPanel=$(e2e_panel_box general.pnl 100 100)
e2e_start quillboard.exe
tool=$e2e_launched_pid
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
e2e_launch_target "$QB_E2E_WORK/target.log"
e2e_expect_panel_at "the general panel shows over another application" "$generalPanel"
e2e_check_equal "no balloon while every panel file named so far loads" "none" \
  "$(sleep 5; e2e_balloon_shown && echo balloon || echo none)"
e2e_start_notepad
e2e_expect_output "the panel hides for Notepad, whose panel file is missing" 0 e2e_window_field visible QBDPanel qbd
expect_balloon "a balloon names the missing panel file" resident_file_messages_missing_panel
expect_balloon_gone
for round in 1 2 3; do
  e2e_activate QbTarget qb-target
  e2e_expect_panel_at "round $round: the general panel still works" "$generalPanel"
  e2e_activate Notepad -
  e2e_expect_output "round $round: no panel for Notepad" 0 e2e_window_field visible QBDPanel qbd
done
e2e_check_equal "no second balloon for the same file" "none" \
  "$(sleep 5; e2e_balloon_shown && echo balloon || echo none)"

choose_exit "the menu opens"
e2e_launched_pid=$tool
e2e_expect_exit "終了 ends the tool with 0" 0

# A save that fails at 終了. Made read-only, the file is one Wine will not
# replace (chmod: as root, a folder's permissions would not stop the save).
e2e_write_conf 'panel="","general.pnl",0,100,100'
written=$(cat "$conf")
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
chmod a-w "$conf"
e2e_undo+=("chmod u+w '$conf'")
choose_exit "the menu opens"
e2e_expect_message $'qbdconf.ini を保存できませんでした\nアクセスが拒否されました。\n\n保存せずに終了しますか？'
e2e_shot resident_file_messages_save_failed
title=$(e2e_text_of "$e2e_message_title")
e2e_click_item "$e2e_dialog_class" "$title" "$(e2e_id system IDNO)"
qb_poll "$e2e_timeout_ms" e2e_window_gone "$e2e_dialog_class" "$title" || e2e_fail "いいえ closes the message"
if e2e_launched_ended; then e2e_fail "いいえ keeps the tool running"; else e2e_ok "いいえ keeps the tool running"; fi
e2e_expect_window exists QBDPanel qbd
e2e_tray_icon_shown || e2e_fail "the tray icon stays"
e2e_check_equal "qbdconf.ini is as it was" "$written" "$(cat "$conf")"

# The end of the session asks nobody: the failure goes to the log beside the settings.
e2e_probe post QBDPanel qbd "$(e2e_message WmEndSession)" 1 0 >/dev/null
e2e_expect_output "the end of the session logs the failed save" \
  "qbdconf.ini を保存できませんでした: アクセスが拒否されました。" \
  eval "iconv -f CP932 -t UTF-8 '$QB_E2E_DIST/quillboard.log' 2>/dev/null | tr -d '\r' | cut -d' ' -f3-"
e2e_check_equal "and shows no message" "none" "$(e2e_probe find "$e2e_dialog_class" - >/dev/null && echo shown || echo none)"
chmod u+w "$conf"
choose_exit "the menu opens again"
e2e_expect_exit "with the file writable again, 終了 ends the tool with 0" 0
e2e_check_equal "and saves qbdconf.ini" 'cleartype=0,1 panel="","general.pnl",0,100,100' \
  "$(grep -E '^(cleartype|panel)=' "$conf" | tr -d '\r' | paste -sd' ')"
