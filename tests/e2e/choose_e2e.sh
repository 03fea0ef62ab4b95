#!/usr/bin/env bash
# The Choose window of the installed program, used as a user would: Ctrl+O,
# a list of numbers typed into the file chooser, the ranked table read as a
# screen reader reads it over AT-SPI, the find field narrowing it, Ctrl+C
# copying the best row, Esc closing it. Runs on a private session bus, where
# the accessibility bus starts on demand.
#   choose_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
source "$(dirname "$0")/atspi_session.sh" "$@"

list=$(mktemp --suffix=.txt)
trap 'rm -f "$list"' EXIT
printf '617-555-2665\nnot a number\n1-800-356-9377\n212-555-0000\n' >"$list"

start_app env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
keys ctrl+o
CHOOSER=$(wait_titled "Open a list of numbers" "$MAIN_WIN")
focus_window "$CHOOSER"
typetext "$list"
keys Return
CHOOSE=$(wait_titled "Choose a number" "$MAIN_WIN")
focus_window "$CHOOSE"
passed "Ctrl+O and a file chosen open the Choose window"

/usr/bin/python3 "$HERE/atspi_choose.py" 1-800-356-9377 1-800-FLOWERS ||
  fail "the table read over AT-SPI"
passed "the best number, 1-800-FLOWERS, is read first over AT-SPI, in named columns"

printf 'nothing yet' | xclip -selection clipboard
keys ctrl+c
copied=$(xclip -selection clipboard -o 2>/dev/null || true)
case "$copied" in
  1-800-356-9377$'\t'1-800-FLOWERS$'\t'*$'\t'18003569377) ;;
  *) fail "Ctrl+C copied '$copied'" ;;
esac
passed "Ctrl+C copies the selected row, tab-separated"

keys alt+f
typetext "cool"
keys Tab  # from the find field into the table
# The search runs in the background: copy until the narrowed row comes.
for _ in $(seq $((E2E_TIMEOUT * 5))); do
  keys ctrl+c
  copied=$(xclip -selection clipboard -o 2>/dev/null || true)
  case "$copied" in
    617-555-2665$'\t'617-555-COOL$'\t'*) break ;;
  esac
  sleep 0.2
done
case "$copied" in
  617-555-2665$'\t'617-555-COOL$'\t'*) ;;
  *) fail "after finding cool, Ctrl+C copied '$copied'" ;;
esac
passed "the find field narrows the list to 617-555-COOL"

keys Escape
wait_closed "$CHOOSE"
focus_window "$MAIN_WIN"
keys alt+x
wait_exit_ok
echo "choose_e2e: $PASSED passed, 0 failed"
