e2e_tray_desktop
e2e_tool_folder
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_find_tray_icon
e2e_start_notepad
e2e_probe foreground | grep class
e2e_click_tray_icon 1
for i in 1 2 3 4 5 6; do sleep 0.1; e2e_probe foreground | grep class; done
xdotool getwindowfocus getwindowname
e2e_probe workarea
