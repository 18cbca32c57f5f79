# The shipped sample panels over Wine's own Notepad, button by button, shown
# by the real tool from a program folder with the shipped files: each tap
# edits Notepad's text, moves its caret or selection, or opens and closes its
# dialogs as the caption says, and Notepad stays in the foreground. With
# their keys set (F1 and F2 here), the Notepad panel turns tablet buttons 1
# and 2 into Enter and Ctrl+Z. A second row for Notepad brings the general
# panel over it with a right click. What Notepad does not show (the IME keys,
# a lone Alt) is read from the target window's key log, with the general
# panel in force as the fallback, which also serves the editor. Each panel's
# screenshot goes beside the scenario's.

shots=$(dirname "$QB_E2E_SHOT")
e2e_tool_folder
e2e_write_conf 'tabkey=0,112' 'tabkey=1,113' 'panel="notepad.exe","notepad.pnl",0,-10000,-10000' \
  'panel="notepad.exe","general.pnl",0,-10000,-10000' 'panel="","general.pnl",0,-10000,-10000'
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_start_notepad

# notepad_has CHECK TEXT [START [END]]: Notepad's text, its lines joined by
# "|" (other characters outside printable ASCII as qb_probe writes them,
# \xHH), and its selection; without START the caret at the end, with START -
# any selection.
notepad_has() {
  local text=$2 length
  length=$(printf '%b' "${text//|/..}" | wc -c)
  local lines="line ${text//|/|line }"
  if [ "${3:-}" = - ]; then
    e2e_expect_output "$1" "$lines" e2e_notepad_text
  else
    e2e_expect_output "$1" "$lines|selection ${3:-$length} ${4:-${3:-$length}}" notepad_state
  fi
}
notepad_state() { e2e_probe text Notepad - | paste -sd '|'; }

# use_panel PANEL: the panel file that the tool shows now, at the place its
# file gives; tap works on it.
use_panel() {
  panel=$1
  origin=$(tr -d '\r' <"$QB_E2E_DIST/panel/$panel" | sed -n 's/^pos=\([-0-9]*\),\([-0-9]*\)$/\1 \2/p')
  e2e_expect_panel_at "$panel is shown where its file places it" "$(e2e_panel_box "$panel" $origin)"
}
# tap CAPTION: a tap on that button.
tap() { e2e_tap_button "$panel" "$1" $origin; }
use_panel notepad.pnl
e2e_screenshot "$shots/notepad-panel.png" >/dev/null

e2e_key F1
notepad_has "tablet button 1 (F1 here) gives Enter" '|'
e2e_key F2
notepad_has "tablet button 2 (F2 here) gives Ctrl+Z, undo" ''
e2e_type abc
notepad_has "typed text arrives" abc
tap BS
notepad_has "BS deletes the character before the caret" ab
tap Enter
notepad_has "Enter starts a new line" 'ab|'
e2e_type ab
tap ↑
notepad_has "↑ goes up a line" 'ab|ab' 2
tap ←
notepad_has "← goes left" 'ab|ab' 1
tap ↓
notepad_has "↓ goes down a line" 'ab|ab' 5
tap →
notepad_has "→ goes right" 'ab|ab' 6
tap ←
tap Del
notepad_has "Del deletes the character after the caret" 'ab|a'
tap すべて選択
notepad_has "すべて選択 selects everything" 'ab|a' 0 5
tap コピー
tap →
tap 貼り付け
notepad_has "コピー and 貼り付け copy and paste" 'ab|aab|a'
tap すべて選択
tap 切り取り
notepad_has "切り取り cuts the selection" ''
tap 貼り付け
notepad_has "and 貼り付け pastes it back" 'ab|aab|a'
tap すべて選択
tap BS
notepad_has "BS deletes the selection" ''
tap 元に戻す
notepad_has "元に戻す brings it back" 'ab|aab|a' -

# Wine's Notepad speaks the session's language.
if [ "${LANG%%.*}" = ja_JP ]; then
  e2e_dialog_comes_and_goes Notepad "$panel" $origin 検索 検索
  e2e_dialog_comes_and_goes Notepad "$panel" $origin 保存 名前を付けて保存
else
  e2e_dialog_comes_and_goes Notepad "$panel" $origin 検索 Find
  e2e_dialog_comes_and_goes Notepad "$panel" $origin 保存 'Save As'
fi

# Beside the buttons: the top left corner is no button's.
read -r left top <<<"$origin"
xdotool mousemove $((left + 1)) $((top + 1)) click 3
use_panel general.pnl
e2e_screenshot "$shots/general-panel.png" >/dev/null

# Typed keys come through X, taps through the tool: each waits for the other
# to have arrived, else they may overtake one another.
e2e_type 'ab cd'
notepad_has "typed text arrives" 'ab cd'
tap Tab
notepad_has "Tab types a tab" 'ab cd\x09'
tap BS
tap Enter
notepad_has "BS deletes the tab, Enter starts a line" 'ab cd|'
e2e_type ab
notepad_has "BS and Enter" 'ab cd|ab'
tap Home
notepad_has "Home goes to the start of the line" 'ab cd|ab' 7
tap End
notepad_has "End goes to its end" 'ab cd|ab' 9
tap PgUp
notepad_has "PgUp goes up a page" 'ab cd|ab' 2
tap PgDn
notepad_has "PgDn goes down a page" 'ab cd|ab' 9
tap ↑
tap →
tap →
tap →
notepad_has "↑ and →" 'ab cd|ab' 5
tap ↓
tap ←
notepad_has "↓ and ←" 'ab cd|ab' 8
tap Shift
tap ←
tap Shift
notepad_has "a latched Shift selects with ←" 'ab cd|ab' 7 8
tap Del
notepad_has "Del deletes the selection" 'ab cd|b' 7
tap ↑
tap End
tap Ctrl
tap ←
tap Ctrl
notepad_has "a latched Ctrl moves by words" 'ab cd|b' 3
tap Shift
tap End
tap Shift
tap コピー
tap End
tap 貼り付け
notepad_has "コピー and 貼り付け" 'ab cdcd|b' 7
e2e_expect_window foreground Notepad -

log=$(e2e_log_path qb-target)
e2e_launch_target "$log"
e2e_activate QbTarget qb-target
e2e_expect_panel_at "the general panel serves it as the fallback" "$(e2e_panel_box general.pnl $origin)"
for caption in Alt Alt Esc 半角/全角 無変換 変換; do tap "$caption"; done
key_events() { e2e_matching_lines "$log" '^WM_(SYS)?KEY' | sed 's/ scan=.* extra=/ extra=/'; }
e2e_expect_output "a latched Alt, Esc, 半角/全角 (Kanji), 無変換 and 変換 reach the application" \
  "$(printf '%s\n' "WM_SYSKEYDOWN vk=0x12" "WM_SYSKEYUP vk=0x12" "WM_KEYDOWN vk=0x1b" "WM_KEYUP vk=0x1b" \
    "WM_KEYDOWN vk=0x19" "WM_KEYUP vk=0x19" "WM_KEYDOWN vk=0x1d" "WM_KEYUP vk=0x1d" \
    "WM_KEYDOWN vk=0x1c" "WM_KEYUP vk=0x1c" | sed 's/$/ extra=0x51424b59/')" key_events

# The editor is any other application: the general panel serves it. Its
# hidden preview window has the panel's class and title, so the panel is
# told by what the screen shows: the general panel's background where the
# wider Notepad panel ends beside the desktop.
e2e_activate Notepad -
use_panel notepad.pnl
read -r left top <<<"$origin"
panelFace="240 240 248"
e2e_launch_editor "$(e2e_editor_title)"
e2e_activate "$e2e_dialog_class" "$(e2e_editor_title)"
e2e_expect_pixels "the general panel shows over the editor" 8 "$((left + 1)) $((top + 1)) $panelFace" \
  "$((left + 540)) $((top + 1)) 0 0 0"
