# The release package as a user gets it: two runs of the package command,
# the second after the programs were linked again, give the same bytes and
# programs without a link time; each program's version resource reads back
# the version; unpacked into a fresh folder and started under a fresh Wine
# prefix (with Wine's own tray window, as a new user has it), the tool shows
# the Notepad panel over Wine's Notepad and a tap on it edits Notepad's text.

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$qb_build_dir/CMakeCache.txt")
fixedVersion=$(echo "$version.0.0.0" | cut -d. -f1-4)
zipName=quillboard-$version-win32.zip
package() { bash "$e2e_source/scripts/package.sh" "$1" >>"$QB_E2E_WORK/package.out" 2>&1; }
package "$QB_E2E_WORK/first" || e2e_abort "the package command succeeds" "$(tail -n 5 "$QB_E2E_WORK/package.out")"
[ -f "$QB_E2E_WORK/first/$zipName" ] && e2e_ok "it writes $zipName" || e2e_abort "it writes $zipName"
linked=(resident/quillboard.exe qbdedit/qbdedit.exe qbddll/qbddll.dll qbedll/qbedll.dll)
for file in "${linked[@]}"; do rm -f "$qb_build_dir/$file"; done
package "$QB_E2E_WORK/second" || e2e_abort "the package command succeeds again"
for file in "${linked[@]}"; do
  [ -f "$qb_build_dir/$file" ] || e2e_fail "the second run linked $file again"
done
if cmp -s "$QB_E2E_WORK/first/$zipName" "$QB_E2E_WORK/second/$zipName"; then
  e2e_ok "the second package has the same bytes"
else
  e2e_fail "the second package has the same bytes"
fi

unpacked=$QB_E2E_WORK/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$QB_E2E_WORK/first/$zipName") || e2e_abort "the package unpacks"
e2e_check_equal "it holds the program folder, the guide and the licence" \
  "$( (cd "$e2e_shipped" && find . -type f; printf '%s\n' ./quillboard.exe ./qbdedit.exe ./qbddll.dll ./qbedll.dll \
    ./readme.txt ./license.txt) | LC_ALL=C sort | paste -sd ' ')" \
  "$(cd "$unpacked" && find . -type f | LC_ALL=C sort | paste -sd ' ')"
e2e_check_equal "the guide is Japanese in code page 932 with CR LF" "Quillboard $version ご利用の手引き" \
  "$(iconv -f CP932 -t UTF-8 "$unpacked/readme.txt" | head -n 1 | tr -d '\r')"
for program in quillboard.exe qbdedit.exe qbddll.dll qbedll.dll; do
  e2e_check_equal "$program has no link time" "Time/Date Thu Jan  1 00:00:00 1970" \
    "$(i686-w64-mingw32-objdump -p "$unpacked/$program" | sed -n 's/^Time\/Date\t*/Time\/Date /p')"
  e2e_check_equal "$program's version resource reads back $version" \
    "fixed $fixedVersion|product Quillboard|version $version|fileversion $version" \
    "$(e2e_probe version "$(e2e_winpath "$unpacked/$program")" | grep -v '^description' | paste -sd '|')"
  description=$(e2e_probe version "$(e2e_winpath "$unpacked/$program")" | sed -n 's/^description //p')
  e2e_check_equal "and says what $program is" "Quillboard" "$(e2e_text_of "$description" | cut -d' ' -f1)"
done

# A prefix as Wine makes it, nothing of the session's set.
export WINEPREFIX=$QB_E2E_WORK/fresh-prefix
wineboot -i >>"$QB_E2E_WORK/programs.out" 2>&1
wineserver -p 60
e2e_finish_hooks+=(e2e_end_tray_server)
QB_E2E_DIST=$unpacked
e2e_start quillboard.exe
e2e_expect_window exists QBDPanel qbd
e2e_start_notepad
panel=notepad.pnl
origin=$(tr -d '\r' <"$unpacked/panel/$panel" | sed -n 's/^pos=\([-0-9]*\),\([-0-9]*\)$/\1 \2/p')
e2e_expect_panel_at "the Notepad panel shows over Notepad" "$(e2e_panel_box "$panel" $origin)"
e2e_tap_button "$panel" Enter $origin
e2e_expect_output "a tap on Enter starts a new line in Notepad" "line |line " e2e_notepad_text
e2e_shot package_fresh_prefix
