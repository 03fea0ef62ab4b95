#!/usr/bin/env bash
# The installed program on bad input: broken profiles and profile folders,
# broken tone files, no sound device, very long and non-ASCII entry text, and a
# save folder that vanishes. Each run must show the window, keep working and
# end with status 0 on Exit, losing none of the user's data.
#   bad_input_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
PROGRAM=$1
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/tallamor_steps.sh"
start_private_x

PROFILE="$XDG_CONFIG_HOME/tallamor.INI"
DEFAULTS=$'[Touch Tones]\nPlay=1\n[Results]\nUpper Case=1\nClear Number=0\n'
printf '%s' "$DEFAULTS" >"$E2E_TMP/defaults.INI"
OUT="$E2E_TMP/out"
mkdir -p "$OUT"

# One run: Words on 23 (any keys in "$@" after it), then Exit.
words_then_exit() {
  typetext "23"
  keys alt+w "$@"
  keys alt+x
  wait_exit_ok
}

# Profile cases: the file is made, the program runs Words and Exit, and the
# check says what must be on disk afterwards.

cleanup_profile() { rm -rf "$PROFILE" "$XDG_CONFIG_HOME/profiles" "$HOME/.config"; }

# Garbage text: read as no options; Exit adds its sections after the text,
# which stays byte for byte.
printf 'not an ini file\n[Results\n=no name\nUpper Case\n]]][[[\n' >"$PROFILE"
cp "$PROFILE" "$E2E_TMP/garbage"
start_app
words_then_exit
{ cat "$E2E_TMP/garbage"; printf '%s' "$DEFAULTS"; } >"$E2E_TMP/expected.INI"
cmp -s "$E2E_TMP/expected.INI" "$PROFILE" || fail "garbage profile after Exit: $(cat "$PROFILE")"
passed "profile of garbage text"
cleanup_profile

# Binary bytes: kept as they are, the options follow them.
head -c 4096 /dev/urandom >"$PROFILE"
cp "$PROFILE" "$E2E_TMP/binary"
start_app
words_then_exit alt+u
cmp -s -n 4096 "$E2E_TMP/binary" "$PROFILE" || fail "Exit changed the bytes of a binary profile"
[ "$(tail -c +4097 "$PROFILE" | tr -d '\r\n')" = "[Touch Tones]Play=1[Results]Upper Case=0Clear Number=0" ] ||
  fail "options after a binary profile: $(tail -c +4097 "$PROFILE" | od -c | head -5)"
passed "profile of binary bytes"
cleanup_profile

# 20 MiB: too big to be a profile. The program starts with the defaults (upper
# case words, though the file says otherwise) and Exit leaves the file alone.
{ printf '[Results]\nUpper Case=0\n'; head -c $((20 << 20)) /dev/zero | tr '\0' ';'; } >"$PROFILE"
before=$(md5sum <"$PROFILE")
start_app
typetext "23"
keys alt+w
save_list "$OUT/huge-profile.txt"
expect_results "$OUT/huge-profile.txt" 23 AD AE AF BD BE BF CD CE CF
keys alt+u alt+x
wait_exit_ok
[ "$(md5sum <"$PROFILE")" = "$before" ] || fail "Exit rewrote a 20 MiB profile ($(stat -c %s "$PROFILE") bytes now)"
passed "profile of 20 MiB"
cleanup_profile

# Unreadable, though writable (mode 200): the program starts with the defaults
# (upper case words, though the file says otherwise), and Exit must not write
# them over the file. Root reads any file, so root runs the program as another
# user (nobody), who owns the file and a home of their own.
config=$XDG_CONFIG_HOME
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  owner="$E2E_TMP/owner"
  config="$owner/config"
  mkdir -p "$config" "$owner/home" "$owner/run"
  chown -R 65534:65534 "$owner"
  chmod 700 "$owner/run"
  chmod 711 "$E2E_TMP"  # the way to their folders
  as_owner=(setpriv --reuid=65534 --regid=65534 --clear-groups
    env HOME="$owner/home" XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$owner/run")
fi
printf '; mine\n[Touch Tones]\nPlay=0\n[Results]\nUpper Case=0\nClear Number=1\n' >"$config/tallamor.INI"
cp "$config/tallamor.INI" "$E2E_TMP/unreadable"
chown --reference="$config" "$config/tallamor.INI"
chmod 200 "$config/tallamor.INI"
start_app "${as_owner[@]}"
typetext "23"
keys alt+w
saved="$(dirname "$config")/unreadable-profile.txt"
save_list "$saved"
expect_results "$saved" 23 AD AE AF BD BE BF CD CE CF
keys alt+x
wait_exit_ok
[ "$(stat -c %a "$config/tallamor.INI")" = 200 ] || fail "Exit changed the mode of an unreadable profile"
chmod 600 "$config/tallamor.INI"
cmp -s "$E2E_TMP/unreadable" "$config/tallamor.INI" ||
  fail "Exit changed an unreadable profile: $(cat "$config/tallamor.INI")"
passed "unreadable profile"
cleanup_profile

# Not a file: a folder (with a file in it) and a named pipe, which a plain
# read would wait on forever. Both stay as they are.
mkdir "$PROFILE"
echo keep >"$PROFILE/mine"
start_app
words_then_exit
{ [ -d "$PROFILE" ] && [ "$(cat "$PROFILE/mine")" = keep ]; } || fail "Exit changed a profile folder"
passed "profile that is a folder"
cleanup_profile

mkfifo "$PROFILE"
start_app
words_then_exit
[ -p "$PROFILE" ] || fail "Exit replaced a named pipe"
passed "profile that is a named pipe"
cleanup_profile

# A link to a file not made yet: Exit makes the file and keeps the link.
mkdir "$XDG_CONFIG_HOME/profiles"
ln -s profiles/mine.INI "$PROFILE"
start_app
words_then_exit
[ "$(readlink "$PROFILE")" = profiles/mine.INI ] || fail "Exit replaced the link"
cmp -s "$E2E_TMP/defaults.INI" "$XDG_CONFIG_HOME/profiles/mine.INI" ||
  fail "Exit did not write the file the link names"
passed "profile that is a dangling link"
cleanup_profile

# XDG_CONFIG_HOME unset, or relative (not allowed: ignored): ~/.config.
start_app env -u XDG_CONFIG_HOME
words_then_exit
cmp -s "$E2E_TMP/defaults.INI" "$HOME/.config/tallamor.INI" || fail "no profile in ~/.config"
[ ! -e "$PROFILE" ] || fail "the profile went to a folder that is not set"
cleanup_profile
start_app env XDG_CONFIG_HOME=rel-config
words_then_exit
cmp -s "$E2E_TMP/defaults.INI" "$HOME/.config/tallamor.INI" ||
  fail "no profile in ~/.config with a relative XDG_CONFIG_HOME"
[ ! -e "$E2E_TMP/rel-config" ] || fail "a relative XDG_CONFIG_HOME was used"
passed "XDG_CONFIG_HOME unset or relative"
cleanup_profile

# A profile folder that cannot be made: below a regular file.
echo mine >"$E2E_TMP/plain"
start_app env XDG_CONFIG_HOME="$E2E_TMP/plain/config"
words_then_exit
[ "$(cat "$E2E_TMP/plain")" = mine ] || fail "Exit changed the file in the way"
passed "profile folder that cannot be made"

# Tones: a copy of the install with tone files missing (1), garbage (2) and
# cut short (3), played by SDL's dummy device so that they are loaded. Then
# an audio driver that does not exist.
cp -a "$(dirname "$(dirname "$PROGRAM")")" "$E2E_TMP/prefix"
tones="$E2E_TMP/prefix/share/tallamor"
head -c 100 "$tones/phone3.wav" >"$E2E_TMP/short.wav"
mv "$E2E_TMP/short.wav" "$tones/phone3.wav"
head -c 4096 /dev/urandom >"$tones/phone2.wav"
rm "$tones/phone1.wav"
PROGRAM="$E2E_TMP/prefix/bin/tallamor" start_app env SDL_AUDIODRIVER=dummy
typetext "1230321"
keys alt+w
save_list "$OUT/tones.txt"
mapfile -t words < <(for a in A B C; do for d in D E F; do for x in D E F; do for y in A B C; do
  echo "1${a}${d}0${x}${y}1"; done; done; done; done | LC_ALL=C sort)
expect_results "$OUT/tones.txt" 1230321 "${words[@]}"
keys alt+x
wait_exit_ok
passed "tone files missing, garbage or cut short"

start_app env SDL_AUDIODRIVER=no-such-driver
words_then_exit
passed "no audio driver"

# Once a tone has played, TERM still ends the program at once.
start_app env SDL_AUDIODRIVER=dummy
typetext "55"
kill -TERM "$APP_PID"
wait_exit 143
passed "TERM after a tone"

# Long entry text, pasted: the entry keeps the first 32,767 characters. Letters
# are refused by Words and turned into digits by Number; 32,767 digits are
# refused by Words with a message.
start_app
# The clipboard's owner stays in the background until the X server ends.
printf 'call%.0s' $(seq 25000) >"$E2E_TMP/letters"
xclip -selection clipboard -i "$E2E_TMP/letters" </dev/null >/dev/null 2>&1
keys ctrl+v alt+w
dismiss_box "Wrong Information"
keys alt+n
save_list "$OUT/letters.txt"
expect_results "$OUT/letters.txt" "$(head -c 32767 "$E2E_TMP/letters")" \
  "$(printf '2255%.0s' $(seq 8191))225"
passed "100,000 letters, cut to 32,767"

keys alt+c
head -c 100000 /dev/zero | tr '\0' 2 >"$E2E_TMP/digits"
xclip -selection clipboard -i "$E2E_TMP/digits" </dev/null >/dev/null 2>&1
keys ctrl+v alt+w
dismiss_box "tallamor"  # gives 3^32767 words
passed "100,000 digits"

# Non-ASCII letters stand for no digit. Pasted: xdotool types "Ü" as "ü".
keys alt+c
printf 'Ünïcødé-ß' >"$E2E_TMP/unicode"
xclip -selection clipboard -i "$E2E_TMP/unicode" </dev/null >/dev/null 2>&1
keys ctrl+v alt+n
save_list "$OUT/unicode.txt"
expect_results "$OUT/unicode.txt" "Ünïcødé-ß" "623-"
passed "non-ASCII text"

# The folder chosen in the save dialog is deleted before the save.
mkdir "$E2E_TMP/gone"
fill_save_dialog "$E2E_TMP/gone/saved.txt"
rmdir "$E2E_TMP/gone"
keys Return
wait_closed "$SAVE_DIALOG"
dismiss_box "Error"  # Failed to open ...
[ ! -e "$E2E_TMP/gone" ] || fail "the save made the deleted folder again"
save_list "$OUT/after-failure.txt"
expect_results "$OUT/after-failure.txt" "Ünïcødé-ß" "623-"
keys alt+x
wait_exit_ok
passed "save folder deleted before the save"

echo "bad_input_e2e: $PASSED passed, 0 failed"
