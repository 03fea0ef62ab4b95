#!/usr/bin/env bash
# Every command of the installed program through the keyboard alone: keypad
# keys reached with Tab and pressed with space, the mnemonics of Words,
# Number, Clear, Save, About, Exit and the options. Checks the saved files
# and the profile byte for byte.
#   commands_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
PROGRAM=$1
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/tallamor_steps.sh"
start_private_x

PROFILE="$XDG_CONFIG_HOME/tallamor.INI"
OUT="$E2E_TMP/out"
mkdir -p "$OUT"

start_app  # the entry field has the focus

# Keypad: Tab from the entry field to 1, 2 ... 9, --, 0, Del. Entered: 2 3 - 0,
# then Del takes the 0 off again.
keys Tab Tab space Tab space Tab Tab Tab Tab Tab Tab Tab space Tab space Tab space
keys alt+w
keys alt+u  # Upper Case Results was on: the list is re-cased in place
save_list "$OUT/keypad.txt"
expect_results "$OUT/keypad.txt" "23-" ad- ae- af- bd- be- bf- cd- ce- cf-
passed "keypad keys with Tab and space, Words, Upper Case toggle, Save"

# From Del, Tab goes on through the commands, options and list back to the
# entry field. Clear must empty it, or the word below would follow "23-".
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
keys alt+c
typetext "Call-Me"
keys alt+n
save_list "$OUT/number.txt"
expect_results "$OUT/number.txt" "Call-Me" 2255-63
passed "tab order back to the entry field, Clear, Number"

keys alt+c
keys alt+s
dismiss_box "tallamor"  # Nothing to save!
[ "$(ls -A "$OUT")" = $'keypad.txt\nnumber.txt' ] || fail "Save with an empty list wrote: $(ls -A "$OUT")"
grep -vxqF "$MAIN_WIN" <<<"$(visible_windows)" && fail "a window is left open after 'Nothing to save!'"
passed "Clear empties the list; Save on it shows a box and writes nothing"

typetext "4-7"
keys alt+w
save_list "$OUT/typed.txt"
expect_results "$OUT/typed.txt" "4-7" g-p g-r g-s h-p h-r h-s i-p i-r i-s
passed "typed number, Words in lower case"

keys alt+a
dismiss_box "Tallamor" "$E2E_TMP/about.png"
# A box drawn as one flat colour (e.g. all black) has no spread of values.
spread=$(identify -format '%[fx:standard_deviation]' "$E2E_TMP/about.png") ||
  fail "the picture of the About box is no image"
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the About box is drawn in one colour"
passed "About shows a box"

keys alt+t  # Touch Tones off
keys alt+x
wait_exit_ok
printf '[Touch Tones]\nPlay=0\n[Results]\nUpper Case=0\nClear Number=0\n' >"$E2E_TMP/expected.INI"
cmp -s "$E2E_TMP/expected.INI" "$PROFILE" || fail "profile after Exit: $(od -c "$PROFILE" | head)"
passed "Exit writes the options to the profile"

# Second run: the saved options apply (lower case), and changes closed with
# Escape are not saved.
start_app
typetext "2"
keys alt+w
save_list "$OUT/second.txt"
expect_results "$OUT/second.txt" "2" a b c
passed "options read back from the profile"

keys alt+t alt+u
keys Escape
wait_exit_ok
cmp -s "$E2E_TMP/expected.INI" "$PROFILE" || fail "Escape changed the profile: $(cat "$PROFILE")"
passed "Escape leaves the profile unchanged"

echo "commands_e2e: $PASSED passed, 0 failed"
