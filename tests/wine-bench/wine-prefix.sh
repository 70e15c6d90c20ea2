# Makes the bench's Wine prefix once: no Mono or Gecko prompts, one virtual
# desktop of 1024x768 in which every program runs (a low-level mouse hook
# sees clicks all over the desktop only there), and fonts that show
# Japanese texts.
qpad_prepare_prefix() {
  local prefix="$1"
  local stamp="$prefix/.qpad-bench-ready"
  # Raised whenever the steps below change, so that older prefixes catch up.
  local version=2
  mkdir -p "$prefix" || return 1
  (
    flock 9
    [ "$(cat "$stamp" 2>/dev/null)" = "$version" ] && exit 0
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    unset DISPLAY
    # The first Wine start on a machine can fail while Wine sets up its own
    # files; a second try then goes through. What Wine said is kept for
    # the message when both fail.
    if [ ! -f "$prefix/system.reg" ]; then
      local log="$prefix.wineboot.log" try
      for try in 1 2; do
        wineboot -i >"$log" 2>&1 && break
        wineserver -k >/dev/null 2>&1
        [ "$try" = 2 ] && { echo "wine-prefix: wineboot failed in $prefix:" >&2; tail -20 "$log" >&2; exit 1; }
        sleep 2
      done
    fi
    reg_add() {
      wine reg add "$@" /f >/dev/null 2>&1 || { echo "wine-prefix: wine reg add $* failed in $prefix" >&2; exit 1; }
    }
    reg_add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
    reg_add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768
    # Wine's own interface fonts are not found in this installation, and
    # their fallbacks have no Japanese glyphs: the faces that Windows
    # programs ask for become the IPA fonts, and the caption buttons get
    # their symbol font.
    local face
    for face in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "MS Sans Serif" "MS UI Gothic" \
                "MS PGothic" "ＭＳ Ｐゴシック"; do
      reg_add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "IPAPGothic"
    done
    for face in "MS Gothic" "ＭＳ ゴシック"; do
      reg_add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "IPAGothic"
    done
    cp -f /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    wineserver -w
    echo "$version" >"$stamp"
  ) 9>"$prefix.lock"
}

# Makes the prefix's programs see the screen at `dpi` (96 when empty):
# LogPixels, which Wine reports through GetDpiForSystem, GetDpiForWindow and
# GetDpiForMonitor, and a virtual desktop of 1024x768 scaled by dpi/96, so
# that windows of scaled size still fit. The value last set is kept beside
# the prefix, and the registry is written only when it changes. Called with
# the prefix's run lock held and no Wine server of the prefix running.
qpad_set_prefix_dpi() {
  local prefix="$1" dpi="${2:-96}"
  local stamp="$prefix/.qpad-bench-dpi"
  [ "$(cat "$stamp" 2>/dev/null || echo 96)" = "$dpi" ] && return 0
  (
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    unset DISPLAY
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 &&
      wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$(qpad_bench_screen_size "$dpi")" /f \
        >/dev/null 2>&1 || { echo "wine-prefix: the DPI $dpi could not be set in $prefix" >&2; exit 1; }
    wineserver -w
  ) || return 1
  echo "$dpi" >"$stamp"
}

# The bench's screen at `dpi`: 1024x768 scaled by dpi/96.
qpad_bench_screen_size() {
  local dpi="${1:-96}"
  echo "$((1024 * dpi / 96))x$((768 * dpi / 96))"
}
