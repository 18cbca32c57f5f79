# Every shipped panel as the engine shows it, each where its file places it
# and with its file's size, with a screenshot of each beside the scenario's
# (panel-NAME.png) to be looked at.

for file in "$e2e_shipped"/panel/*.pnl; do
  name=$(basename "$file" .pnl)
  origin=$(tr -d '\r' <"$file" | sed -n 's/^pos=\([-0-9]*\),\([-0-9]*\)$/\1 \2/p')
  e2e_launch_panel "$file" "$(e2e_log_path "$name")"
  e2e_expect_panel_at "$name.pnl is shown where and as large as its file says" "$(e2e_panel_box "$file" $origin)"
  e2e_shot "panel-$name"
  e2e_close_launched QBDPanel qbd
done
