#!/usr/bin/env bash
# The installed program as a Wayland client: weston's X11 backend nested in a
# private Xvfb, keys sent with xdotool to weston's window. The title bar the
# dialog draws itself (weston draws none for its clients), a smoke subset of
# the commands scenario (keypad with touch tones, Number, Words, Save, Exit),
# the Choose window, and a maximise forced by the compositor, which the fixed-size dialog must
# survive with its layout and keyboard intact.
#   wayland_e2e.sh PATH_TO_TALLAMOR
# E2E_PICTURES=FOLDER keeps pictures of the compositor's output there.
set -euo pipefail
PROGRAM=$1
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/tallamor_steps.sh"
source "$HERE/weston_session.sh"
trap 'rc=$?; [ "$rc" -eq 0 ] || { show_failure; tail -5 "$E2E_TMP/weston.log" >&2; keep_picture wayland-failure; }; weston_cleanup' EXIT
start_private_x
start_weston x11

OUT="$E2E_TMP/out"
mkdir -p "$OUT"
keep_picture() {
  [ -n "${E2E_PICTURES:-}" ] || return 0
  mkdir -p "$E2E_PICTURES"
  weston_picture "$E2E_PICTURES/$1.png"
}

# Waits until the output changes (a window opened or closed), then for it to settle.
wait_output_change() {
  wait_output_settled "$E2E_TMP/before.png"
  "$@"
  wait_output_differs "$E2E_TMP/before.png"
}

# Saves the list through the save dialog into $1; returns once the dialog has
# gone from the output, and with it the keyboard back to the main window.
save_list_wayland() {
  wait_output_change keys alt+s
  cp "$E2E_TMP/now.png" "$E2E_TMP/with-dialog.png"
  keys ctrl+a
  type_fast "$1"
  keys Return
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ ! -f "$1" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
  [ -f "$1" ] || fail "Save did not write $1"
  wait_output_differs "$E2E_TMP/with-dialog.png"
}

park_pointer
wait_output_settled "$E2E_TMP/desktop.png"
(cd "$E2E_TMP" && exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_TMP/tones.raw" \
  "$PROGRAM" >>"$E2E_TMP/app.log" 2>&1) &
APP_PID=$!
wait_output_differs "$E2E_TMP/desktop.png"
xdotool windowfocus --sync "$WESTON_WIN"
keep_picture wayland-start

# weston leaves title bars to its clients: the dialog draws its own.
wait_output_settled "$E2E_TMP/now.png"
place=$(/usr/bin/python3 "$HERE/caption_check.py" "$E2E_TMP/desktop.png" "$E2E_TMP/now.png") ||
  fail "the dialog's own title bar is not drawn"
passed "the dialog draws its own title bar"
# weston does not always give a new window the keyboard: a click on the
# dialog's bare edge (no control there) does, as it would for a user.
read -r left _ _ bottom <<<"$place"
xdotool mousemove --window "$WESTON_WIN" $((left + 4)) $((bottom - 3)) click 1
park_pointer
sleep 0.5

# Keypad key 2 with Tab and space (touch tones are on), then Number's reverse.
keys Tab Tab space
keys alt+w
keep_picture wayland-keypad
save_list_wayland "$OUT/keypad.txt"
keep_picture wayland-saved
expect_results "$OUT/keypad.txt" "2" A B C
[ "$(tr -d '\000' <"$E2E_TMP/tones.raw" 2>/dev/null | wc -c)" -gt 1000 ] ||
  fail "the keypad key played no tone"
passed "keypad key with a touch tone, Words, Save"

keys shift+Tab shift+Tab  # from key 2 back to the entry field
keys alt+c
typetext "Call-Me"
keys alt+n
save_list_wayland "$OUT/number.txt"
expect_results "$OUT/number.txt" "Call-Me" 2255-63
passed "Clear, typed word, Number"

# Weston's maximise key: the window must take the compositor's size (or the
# compositor ends the connection) and keep working.
wait_output_change keys super+shift+m
keep_picture wayland-maximised
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended when maximised: $(tail -3 "$E2E_TMP/app.log")"
wait_output_change keys super+shift+m
# The About box the same way; Return then closes it.
wait_output_change keys alt+a
wait_output_change keys super+shift+m
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended when its box was maximised"
keep_picture wayland-about-maximised
wait_output_change keys Return  # the box closes; the main window takes the keyboard back
keys alt+c
typetext "4-7"
keys alt+w
save_list_wayland "$OUT/typed.txt"
expect_results "$OUT/typed.txt" "4-7" G-P G-R G-S H-P H-R H-S I-P I-R I-S
keep_picture wayland-words
passed "window and About box maximised by the compositor, still working"

# The Choose window: a list opened with Ctrl+O (the file chooser first),
# ranked, exported as CSV through the save dialog, closed with Esc.
printf '617-555-2665\n1-800-356-9377\n' >"$OUT/offered.txt"
wait_output_change keys ctrl+o
keys ctrl+a
type_fast "$OUT/offered.txt"
wait_output_change keys Return
keep_picture wayland-choose
wait_output_change keys alt+e
cp "$E2E_TMP/now.png" "$E2E_TMP/with-dialog.png"
keys ctrl+a
type_fast "$OUT/chosen.csv"
keys Return
deadline=$((SECONDS + E2E_TIMEOUT))
while [ ! -s "$OUT/chosen.csv" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
[ "$(sed -n 2p "$OUT/chosen.csv" 2>/dev/null | cut -d, -f1,2)" = "1-800-356-9377,1-800-FLOWERS" ] ||
  fail "the Choose window exported: $(cat "$OUT/chosen.csv" 2>/dev/null)"
wait_output_differs "$E2E_TMP/with-dialog.png"  # the save dialog has gone
wait_output_change keys Escape
passed "the Choose window ranks a list and exports it"

keys alt+x
wait_exit_ok
printf '[Touch Tones]\nPlay=1\n[Results]\nUpper Case=1\nClear Number=0\n' >"$E2E_TMP/expected.INI"
cmp -s "$E2E_TMP/expected.INI" "$XDG_CONFIG_HOME/tallamor.INI" ||
  fail "profile after Exit: $(cat "$XDG_CONFIG_HOME/tallamor.INI")"
grep -q "error in client communication" "$E2E_TMP/weston.log" &&
  fail "weston ended a connection: $(grep -A1 "client communication" "$E2E_TMP/weston.log")"
passed "Exit ends the program and saves the options"

echo "wayland_e2e: $PASSED passed, 0 failed"
