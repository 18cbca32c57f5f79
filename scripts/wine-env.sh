# Sourced by the run and test scripts: a private 32-bit Wine prefix in the build
# folder, in the Japanese locale, with Japanese fonts for GDI+ and, unless asked
# for, no tray window.
# Usage: source scripts/wine-env.sh BUILD_DIR; qb_prepare_prefix [tray]
# QB_WINEDEBUG: Wine's debug channels for every program run, silent without
# it; e.g. +timestamp,+tid,+debugstr shows OutputDebugString lines with their
# time and thread, in a scenario's programs.out.

qb_build_dir=$(cd "$1" && pwd)
export WINEPREFIX="$qb_build_dir/wineprefix" WINEARCH=win32 WINEDEBUG=${QB_WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
# Wine takes the ANSI code page from LANG, and only when the locale exists;
# each Wine process takes its own, so QB_WINE_LANG (en_US.UTF-8: code page
# 1252) runs programs in another one on the same prefix and server.
export LOCPATH="$qb_build_dir/locale"
export LANG=${QB_WINE_LANG:-ja_JP.UTF-8}
unset LC_ALL

qb_make_locale() {
  [ -d "$LOCPATH/$1" ] || localedef -i "${1%%.*}" -f UTF-8 "$LOCPATH/$1" 2>/dev/null || [ -d "$LOCPATH/$1" ]
}

# The prefix is always made in the Japanese locale.
qb_prepare_locale() {
  mkdir -p "$LOCPATH"
  qb_make_locale ja_JP.UTF-8 && qb_make_locale "$LANG"
}

# qb_write_font_replacements [tray]: without "tray" Wine shows no tray icons,
# whose window would take the foreground in the tests. With QB_WINE_DPI set,
# the display's DPI too: Wine reads LogPixels from HKCU\Control Panel\Desktop
# and only without it from the machine's font settings (HKLM\System\
# CurrentControlSet\Hardware Profiles\Current\Software\Fonts).
qb_write_font_replacements() {
  local reg="$WINEPREFIX/qb-fonts.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    printf '"ＭＳ ゴシック"="IPAGothic"\r\n"ＭＳ Ｐゴシック"="IPAPGothic"\r\n'
    printf '"MS UI Gothic"="IPAPGothic"\r\n"ＭＳ 明朝"="IPAMincho"\r\n"ＭＳ Ｐ明朝"="IPAPMincho"\r\n\r\n'
    [ "${1:-}" = tray ] || printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"ShowSystray"="n"\r\n'
    [ -z "${QB_WINE_DPI:-}" ] ||
      printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' "$QB_WINE_DPI"
  } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$reg"
  wine regedit /s "$reg" >/dev/null 2>&1
}

qb_prefix_ready() { [ -f "$WINEPREFIX/.qb-ready" ]; }

# qb_prepare_prefix [tray]: makes the prefix once (at QB_WINE_DPI, if set).
qb_prepare_prefix() {
  qb_prepare_locale || { echo "cannot make the ja_JP.UTF-8 and $LANG locales" >&2; return 1; }
  if ! qb_prefix_ready; then
    rm -rf "$WINEPREFIX"
    LANG=ja_JP.UTF-8 wineboot -i >/dev/null 2>&1 || true
    LANG=ja_JP.UTF-8 qb_write_font_replacements "${1:-}"
    wineserver -w
    touch "$WINEPREFIX/.qb-ready"
  fi
}
