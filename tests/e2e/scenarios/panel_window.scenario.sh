# The panel window: a top-most tool pop-up of its own class that is layered
# only when translucent, is pulled into the work area only when asked to, and
# never takes the foreground or the keyboard from the application in front.

targetLog=$(e2e_log_path qb-target)
hostLog=$(e2e_log_path qb-panel-host)
e2e_launch_target "$targetLog"
e2e_expect_window foreground QbTarget qb-target

# panel_field FIELD: one line of what the probe told of the panel window.
panel_field() { sed -n "s/^$1 //p" <<<"$panelInfo"; }

# The system adds WS_VISIBLE and WS_CLIPSIBLINGS to every shown top-level
# window; apart from them the style is WS_POPUP alone.
e2e_check_style() {
  local style
  style=$(panel_field style)
  e2e_check_equal "$1: WS_POPUP" 0x80000000 "$(printf '0x%08x' $((style & ~0x14000000)))"
  e2e_check_equal "$1: extended style" "$2" "$(panel_field exstyle)"
}

e2e_launch_panel "$e2e_panels/e2e.pnl" "$hostLog"
# Found by its title only, so that the class is compared as the system
# spells it; the title as the window gives it.
panelInfo=$(e2e_probe info - qbd)
e2e_check_equal "the panel window's class" QBDPanel "$(panel_field class)"
e2e_check_equal "the panel window's title" qbd "$(panel_field title)"
e2e_check_equal "the panel window is top-most" 1 "$(panel_field topmost)"
e2e_check_style "opaque" 0x08000088
e2e_check_equal "without clamping the panel is where its file says" "100 500 500 600" "$(panel_field rect)"

# Clicks on the background and on a button: the panel acts, but the target
# stays in the foreground and keeps the keyboard. The button's keys arrive
# after the panel has handled both clicks.
e2e_click 450 580
e2e_click 140 530
e2e_expect_lines "a click on a button reaches the target as keys" "$targetLog" '^WM_KEY.* vk=0x41 ' \
  "WM_KEYDOWN vk=0x41 scan=0x1e ext=0 extra=0x51424b59" "WM_KEYUP vk=0x41 scan=0x1e ext=0 extra=0x51424b59"
e2e_check_equal "after clicks on the panel the target is still in the foreground" \
  "class QbTarget title qb-target" "$(e2e_probe foreground | grep -E '^(class|title) ' | paste -sd' ')"
e2e_key x
e2e_expect_lines "typed keys still go to the target" "$targetLog" '^WM_KEY.* vk=0x58 ' \
  "WM_KEYDOWN vk=0x58 scan=0x2d ext=0 extra=0x00000000" "WM_KEYUP vk=0x58 scan=0x2d ext=0 extra=0x00000000"
e2e_close_launched QBDPanel qbd

e2e_launch_panel "$e2e_panels/e2e.pnl" "$hostLog" opacity=127
panelInfo=$(e2e_probe info QBDPanel qbd)
e2e_check_style "translucent" 0x08080088
e2e_close_launched QBDPanel qbd

# Panels placed partly off the screen (1024 x 768, all of it work area):
# file position, then the window rectangle without and with clamping.
placements=(
  "800,700 800 700 1200 800 624 668 1024 768"
  "-50,-30 -50 -30 350 70 0 0 400 100"
)
for placement in "${placements[@]}"; do
  read -r pos left top right bottom cLeft cTop cRight cBottom <<<"$placement"
  panel=$(e2e_panel_copy "at-${pos/,/_}" "$pos")
  e2e_launch_panel "$panel" "$hostLog"
  e2e_check_equal "a panel at $pos stays there without clamping" "$left $top $right $bottom" \
    "$(e2e_window_field rect QBDPanel qbd)"
  e2e_close_launched QBDPanel qbd
  e2e_launch_panel "$panel" "$hostLog" clamp
  # The window is moved right after it is shown.
  e2e_expect_output "a panel at $pos is pulled into the work area" "$cLeft $cTop $cRight $cBottom" \
    e2e_window_field rect QBDPanel qbd
  e2e_close_launched QBDPanel qbd
done
