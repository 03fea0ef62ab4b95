#!/usr/bin/env bash
# The real program in a real X window, driven from outside with the keyboard:
# Words, Upper Case toggle, Save into a temporary folder, Exit; then a second
# run closed with Esc. Compares the saved file and the profile byte for byte.
#   dialog_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
PROGRAM=$1
source "$(dirname "$0")/xvfb_session.sh"
start_private_x

PROFILE="$XDG_CONFIG_HOME/tallamor.INI"
SAVED="$E2E_TMP/out/numbers"
mkdir -p "$E2E_TMP/out"

"$PROGRAM" >"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
win=$(wait_window '^Tallamor$')
xdotool windowfocus --sync "$win"

typetext "23"
keys alt+u            # Upper Case Results off (on by default)
keys alt+w
keys alt+s
dialog=$(wait_window 'Save|save')
xdotool windowfocus --sync "$dialog"
sleep 0.5
keys ctrl+a
typetext "$SAVED"
keys Return
for _ in $(seq 50); do [ -f "$SAVED.txt" ] && break; sleep 0.1; done
[ -f "$SAVED.txt" ] || fail "the save did not write $SAVED.txt"

{ printf 'Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 23\r\n\r\nPermutations: 9\r\n\r\n'
  printf '%s\r\n' ad ae af bd be bf cd ce cf; } >"$E2E_TMP/expected.txt"
cmp "$E2E_TMP/expected.txt" "$SAVED.txt" || fail "saved file differs: $(od -c "$SAVED.txt" | head -5)"

xdotool windowfocus --sync "$win"
keys alt+x
wait_exit
printf '[Touch Tones]\nPlay=1\n[Results]\nUpper Case=0\nClear Number=0\n' >"$E2E_TMP/expected.INI"
cmp "$E2E_TMP/expected.INI" "$PROFILE" || fail "profile after Exit: $(cat "$PROFILE")"

# Second run: the options come back; a change closed with Esc is not saved.
before=$(md5sum "$PROFILE")
"$PROGRAM" >>"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
win=$(wait_window '^Tallamor$')
xdotool windowfocus --sync "$win"
keys alt+t
keys Escape
wait_exit
[ "$(md5sum "$PROFILE")" = "$before" ] || fail "Esc changed the profile"

echo "dialog e2e: 1 passed, 0 failed"
