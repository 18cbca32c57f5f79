# A key latched by a toggle button on the real tool's panel over Notepad, and
# the tool's window closed: once the tool has ended, the system holds the key
# no longer, so that the user's typing in Notepad is not changed by it.

e2e_tool_folder
cp "$e2e_panels/e2e.pnl" "$e2e_panels/cells.png" "$QB_E2E_DIST/panel/"
e2e_write_conf 'panel="notepad.exe","e2e.pnl",0,-10000,-10000'
e2e_start quillboard.exe
tool=$e2e_launched_pid
e2e_expect_window exists QBDPanel qbd
e2e_start_notepad
e2e_expect_panel_at "Notepad in the foreground shows the panel" "$(e2e_panel_box e2e.pnl 100 500)"

key_c_state() { e2e_probe keystate 0x43; }
e2e_click 280 530
e2e_expect_output "the toggle button latches C" "down 1" key_c_state
e2e_expect_output "Notepad got it" "line c" e2e_notepad_text
e2e_probe post QBDPanel qbd 0x10 0 0 >/dev/null
qb_poll "$e2e_timeout_ms" e2e_launched_ended || e2e_abort "closing its window ends the tool"
qb_session_wait "$tool"
e2e_check_equal "the closed tool has let C go" "down 0" "$(key_c_state)"
