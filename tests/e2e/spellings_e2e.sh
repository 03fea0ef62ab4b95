#!/usr/bin/env bash
# The Spellings window of the installed program, used as a user would: type a
# toll-free number, open the window with its key, read its first row (the
# best spelling) as a screen reader does over AT-SPI, copy it with Enter,
# and close it with Esc; then open it again from the entry field's
# right-click menu. Runs on a private session bus, where the accessibility
# bus starts on demand.
#   spellings_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
source "$(dirname "$0")/atspi_session.sh" "$@"

# Qt serves AT-SPI when a screen reader is on; here none is, so ask for it.
start_app env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
typetext "1-800-356-9377"
keys ctrl+b
SPELLINGS=$(wait_titled "Spellings" "$MAIN_WIN")
focus_window "$SPELLINGS"

/usr/bin/python3 "$HERE/atspi_spellings.py" 1-800-FLOWERS \
  "Words: flowers. Dial 1-800-356-9377." || fail "the spellings read over AT-SPI"
passed "the first spelling of 1-800-356-9377 is 1-800-FLOWERS, read with its words over AT-SPI"

printf 'nothing yet' | xclip -selection clipboard
keys Return
copied=$(xclip -selection clipboard -o 2>/dev/null || true)
[ "$copied" = 1-800-FLOWERS ] || fail "Enter copied '$copied', not 1-800-FLOWERS"
passed "Enter copies the spelling"

keys Escape
wait_closed "$SPELLINGS"
focus_window "$MAIN_WIN"
passed "Esc closes the window"

# The entry field's menu: Best spellings... is its last item.
eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"  # X, Y
xdotool mousemove $((X + 330)) $((Y + 28)) click 3
sleep 0.5
keys b
SPELLINGS=$(wait_titled "Spellings" "$MAIN_WIN")
passed "the entry field's menu opens the window"

focus_window "$MAIN_WIN"
keys alt+x  # Exit from the dialog: the window goes with it
wait_exit_ok
echo "spellings_e2e: $PASSED passed, 0 failed"
