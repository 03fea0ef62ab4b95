#!/usr/bin/env bash
# What the installed program adds to its dialog, used from outside as a user
# would: the real save dialog giving a typed name the .txt it lacks, and the
# dictionary words of the list (from the word file): F3 and Shift+F3 from the entry field
# and from the list, the tooltip that names an entry's words (read over
# AT-SPI, as a screen reader reads it) and the right-click menu's Copy, Next
# word and Previous word. Runs on a private session bus, where the
# accessibility bus starts on demand.
#   dialog_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
source "$(dirname "$0")/atspi_session.sh" "$@"

OUT="$E2E_TMP/out"
mkdir -p "$OUT"

# Qt serves AT-SPI when a screen reader is on; here none is, so ask for it.
start_app env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
typetext "23"
keys alt+u alt+w  # lower case
save_list "$OUT/numbers" "$OUT/numbers.txt"
expect_results "$OUT/numbers.txt" 23 ad ae af bd be bf cd ce cf
passed "the save dialog adds .txt to a name typed without one"

if [ ! -f "$(dirname "$PROGRAM")/../share/tallamor/words.bin" ]; then
  echo "dialog_e2e: no word file was built (scowl missing), so no entry is marked: word checks skipped"
  keys alt+x
  wait_exit_ok
  echo "dialog_e2e: $PASSED passed, 0 failed"
  exit 0
fi

# The entry the list has selected, copied with Ctrl+C (the list has the focus).
selected_entry() {
  keys ctrl+c
  xclip -selection clipboard -o 2>/dev/null || echo "(nothing copied)"
}
expect_selected() {
  local got
  got=$(selected_entry)
  [ "$got" = "$1" ] || fail "$2: '$got' is selected, not '$1'"
}

# 356-9377 gives 2187 entries; those that words spell wholly, in list order:
# ELM-WERS, ELM-YEPS, ELM-YERS, FLO-WERR (FLOW-ERR), FLO-WERS (FLOWERS).
keys alt+c alt+u  # upper case again
typetext "356-9377"
keys alt+w
keys F3  # from the entry field
keys shift+Tab
expect_selected ELM-WERS "F3 in the entry field"
for expected in ELM-YEPS ELM-YERS FLO-WERR FLO-WERS FLO-WERS; do
  keys F3
  expect_selected "$expected" "F3 in the list"
done
keys shift+F3
expect_selected FLO-WERR "Shift+F3"
passed "F3 and Shift+F3 step through the entries words spell"

# Where the selected entry is drawn, in the window's own coordinates: the rows
# of the window's picture that the selection's blue (Qt's Fusion highlight,
# shaded when the list has the focus) crosses from side to side; prints
# "x top bottom", x being where the blue starts.
selected_row() {
  import -window "$MAIN_WIN" "$E2E_TMP/window.png"
  convert "$E2E_TMP/window.png" txt:- |
    awk -F'[,:() ]+' '$3 < 90 && $4 > 110 && $4 < 170 && $5 > 170 {
        n[$2]++; if (!($2 in x) || $1 < x[$2]) x[$2] = $1 }
      END { for (y in n) if (n[y] > 100) print x[y], y }' | sort -k2 -n >"$E2E_TMP/rows"
  [ -s "$E2E_TMP/rows" ] || fail "no selected entry in the window's picture"
  echo "$(head -1 "$E2E_TMP/rows") $(tail -1 "$E2E_TMP/rows" | cut -d' ' -f2)"
}

# Moves the pointer onto the entry $1 rows below the selected one (above
# when negative).
point_at_row() {
  local x top bottom
  selected_row >"$E2E_TMP/row"  # not in $(...): a failure there would not end the script
  read -r x top bottom <"$E2E_TMP/row"
  eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"  # X, Y
  xdotool mousemove $((X + x + 30)) $((Y + (top + bottom) / 2 + $1 * (bottom - top + 1)))
  sleep 0.3
}

# FLO-WERR is selected and in view. Its tooltip names the words that spell it.
point_at_row 0
tip=$(/usr/bin/python3 "$HERE/atspi_tooltip.py") || fail "no tooltip over FLO-WERR"
[ "$tip" = "Words: FLOW, ERR" ] || fail "the tooltip over FLO-WERR says '$tip'"
passed "the tooltip names the words of an entry"

# Right-clicks the entry $1 rows below the selected one and picks the menu's
# item with the mnemonic $2.
menu_on_row() {
  point_at_row "$1"
  xdotool click 3
  # The menu: a window of the program's besides the dialog, taller than a
  # tooltip, and without a title.
  local id menu=""
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
      [ "$id" = "$MAIN_WIN" ] && continue
      eval "$(xdotool getwindowgeometry --shell "$id")"  # HEIGHT
      [ "$HEIGHT" -gt 40 ] && menu=$id
    done
    [ -n "$menu" ] && break
    sleep 0.1
  done
  [ -n "$menu" ] || fail "no menu on a right-click"
  keys "$2"
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    grep -qxF "$menu" <<<"$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true)" ||
      return 0
    sleep 0.1
  done
  fail "the menu did not close"
}
menu_on_row -1 c  # FLO-WERP: picked by the right-click, copied
[ "$(xclip -selection clipboard -o)" = FLO-WERP ] || fail "the menu's Copy copied '$(xclip -selection clipboard -o)'"
expect_selected FLO-WERP "a right-click"
menu_on_row 0 n
expect_selected FLO-WERR "the menu's Next word"
menu_on_row -1 p  # from FLO-WERP back
expect_selected ELM-YERS "the menu's Previous word"
passed "the right-click menu: Copy, Next word, Previous word"

keys Home shift+F3  # nothing before the first entry: it stays selected
expect_selected DJM-WDPP "Shift+F3 on the first entry"
keys End F3
expect_selected FLO-YFSS "F3 on the last entry"
passed "F3 and Shift+F3 stop at the ends of the list"

keys alt+x
wait_exit_ok
echo "dialog_e2e: $PASSED passed, 0 failed"
