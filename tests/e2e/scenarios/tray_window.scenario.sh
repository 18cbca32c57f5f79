# On a desktop without a notification area the tool's icon goes into Wine's
# own tray window, which other windows cover: Notepad started over it hides
# it, the window activated by its title as the README says comes back in
# front, and a right click on the icon in it opens the tool's menu.

export WINEPREFIX=$qb_build_dir/e2e-tray-wineprefix
(unset DISPLAY; qb_prepare_prefix tray) >>"$QB_E2E_WORK/programs.out" 2>&1 || e2e_abort "the tray prefix is made"
wineserver -p 60
e2e_finish_hooks+=(e2e_end_tray_server)
e2e_tool_folder
e2e_write_conf 'panel="","general.pnl",0,-10000,-10000'
trayTitle="Wine System Tray"
trayClass=__winex11_standalone_tray

e2e_start quillboard.exe
e2e_expect_window visible "$trayClass" "$trayTitle"
e2e_start_notepad
e2e_expect_window foreground Notepad -
e2e_shot tray_window_covered
# What the README tells to type.
xdotool search --name "^$trayTitle\$" windowactivate 2>/dev/null
e2e_expect_window foreground "$trayClass" "$trayTitle"
read -r left top _ <<<"$(e2e_window_field client "$trayClass" "$trayTitle")"
xdotool mousemove $((left + 8)) $((top + 8)) click 3
e2e_expect_menus "a right click on the icon in it opens the tool's menu" 1
e2e_shot tray_window_menu
e2e_key Escape
