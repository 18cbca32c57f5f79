# The shipped table and document panel over Wine's WordPad, shown by the real
# tool from a program folder with the shipped files: WordPad's row selects the
# document panel, and each tap shows in WordPad's text: the edits, the caret,
# bold, italic, underline and the paragraph's alignment, undo and redo, and
# the find and save dialogs coming and going. The panel's screenshot goes
# beside the scenario's.

shots=$(dirname "$QB_E2E_SHOT")
e2e_tool_folder
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
qb_session_spawn e2e_exec_in_dist 'C:\Program Files\Windows NT\Accessories\wordpad.exe'
e2e_probe wait foreground WORDPADTOP - "$e2e_timeout_ms" >/dev/null || e2e_abort "WordPad is in the foreground"
# WordPad sets up its document after its window shows, and drops what was
# typed before.
e2e_probe wait idle WORDPADTOP - "$e2e_timeout_ms" >/dev/null || e2e_abort "WordPad waits for input"

panel=document.pnl
origin=$(tr -d '\r' <"$QB_E2E_DIST/panel/$panel" | sed -n 's/^pos=\([-0-9]*\),\([-0-9]*\)$/\1 \2/p')
e2e_expect_panel_at "WordPad's row shows the document panel where its file places it" "$(e2e_panel_box "$panel" $origin)"
e2e_shot document-panel
tap() { e2e_tap_button "$panel" "$1" $origin; }

# wordpad_has CHECK TEXT START END: WordPad's text, its lines joined by "|",
# and its selection.
wordpad_has() {
  local lines="line ${2//|/|line }"
  e2e_expect_output "$1" "$lines|selection $3 $4" wordpad_state
}
wordpad_state() { e2e_probe text WORDPADTOP - | paste -sd '|'; }
wordpad_text() { e2e_probe text WORDPADTOP - | grep '^line ' | paste -sd '|'; }
# wordpad_looks CHECK LOOK...: the selection's look, e.g. "bold 1" "align center".
wordpad_looks() {
  local name=$1
  shift
  e2e_expect_output "$name" "$(printf '%s\n' "$@")" wordpad_look "$@"
}
wordpad_look() {
  local answer look
  answer=$(e2e_probe format WORDPADTOP -)
  for look in "$@"; do grep -x "${look% *} [^ ]*" <<<"$answer"; done
}

# A rich edit control counts a paragraph's end as one character and keeps one
# after the last paragraph, which select all takes in and nothing deletes.
e2e_type abc
wordpad_has "typed text arrives" abc 3 3
tap BS
wordpad_has "BS deletes the character before the caret" ab 2 2
tap Enter
e2e_type cd
wordpad_has "Enter starts a new paragraph" 'ab|cd' 5 5
tap ↑
wordpad_has "↑ goes up a line" 'ab|cd' 2 2
tap ↓
wordpad_has "↓ goes down a line" 'ab|cd' 5 5
tap ↑
tap ←
wordpad_has "← goes left" 'ab|cd' 1 1
tap Del
wordpad_has "Del deletes the character after the caret" 'a|cd' 1 1
tap →
wordpad_has "→ goes right, to the next paragraph" 'a|cd' 2 2
e2e_key shift+End
tap コピー
tap →
tap 貼り付け
wordpad_has "コピー and 貼り付け copy and paste" 'a|cdcd' 6 6
tap 元に戻す
wordpad_has "元に戻す takes the paste back" 'a|cd' 4 4
tap やり直し
wordpad_has "やり直し pastes again" 'a|cdcd' 6 6
tap すべて選択
wordpad_has "すべて選択 selects everything" 'a|cdcd' 0 7
for look in 太字:bold 斜体:italic 下線:underline; do
  tap "${look%:*}"
  wordpad_looks "${look%:*} makes the selection ${look#*:}" "${look#*:} 1"
done
for look in 中央揃え:center 右揃え:right 左揃え:left; do
  tap "${look%:*}"
  wordpad_looks "${look%:*} aligns the paragraph ${look#*:}" "align ${look#*:}"
done
tap 太字
wordpad_looks "太字 again takes bold away" "bold 0" "italic 1"
tap 切り取り
e2e_expect_output "切り取り cuts the selection" "line " wordpad_text
tap 貼り付け
e2e_expect_output "and 貼り付け pastes it back" "line a|line cdcd|line " wordpad_text

e2e_dialog_comes_and_goes WORDPADTOP "$panel" $origin 検索 検索
e2e_dialog_comes_and_goes WORDPADTOP "$panel" $origin 保存 名前を付けて保存
