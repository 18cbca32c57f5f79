# Sourced by resident_bench.sh into a scenario shell with the e2e helpers.
# Key delivery delay in another application while the real tool paints: the
# worst and the median over QB_BENCH_KEYS keys (200) with a panel of
# QB_BENCH_BUTTONS overlapping buttons (100,000) in force, beside the same
# with the shipped Notepad panel, in one run of the tool.

keys=${QB_BENCH_KEYS:-200}
buttons=${QB_BENCH_BUTTONS:-100000}

# big_panel BUTTONS: a valid panel file of that many buttons lying over each other.
big_panel() {
  printf 'pos=100,100\r\nsize=400,300\r\nbkcolor=255,255,255\r\n'
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++)
    printf "btn=%d,%d,60,40,\"B%d\",1,65,0,0,0,16,16\r\n", (i * 37) % 340, (i * 53) % 260, i % 10 }'
}

# delays EXE: "keys N median M worst W" of one run of the timing program.
delays() { (cd "$QB_E2E_DIST" && wine "$1" "$keys" 2>/dev/null | tr -d '\r'); }

e2e_tray_desktop
e2e_tool_folder
big_panel "$buttons" >"$QB_E2E_DIST/panel/big.pnl"
cp "$QB_E2E_TOOLS/../../bench/qb_key_delay.exe" "$QB_E2E_DIST/qb_key_delay.exe"
cp "$QB_E2E_DIST/qb_key_delay.exe" "$QB_E2E_DIST/qb_key_delay_big.exe"
e2e_write_conf 'panel="qb_key_delay.exe","notepad.pnl",0,100,100' 'panel="qb_key_delay_big.exe","big.pnl",0,100,100'
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
shipped=$(delays qb_key_delay.exe)
big=$(delays qb_key_delay_big.exe)
echo "key delivery, shipped Notepad panel: $shipped ms"
echo "key delivery, $buttons-button panel being painted: $big ms"
awk -v a="$shipped" -v b="$big" 'BEGIN { split(a, s, " "); split(b, t, " "); if (s[6] > 0)
  printf "worst with the large panel over worst with the shipped one: %.2f (goal: at most 2, and at most 5 ms)\n", t[6] / s[6] }'
