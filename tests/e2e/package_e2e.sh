#!/usr/bin/env bash
# The Debian package as a user gets it: its Recommends as the README says,
# installed with apt-get, the installed tallamor-cli (vanity spellings from the
# packaged word file as the README shows them, with no scowl to read) and its
# bash completion used,
# the installed tallamor started under Xvfb, then purged, leaving nothing
# behind. Changes the system: run as root (or with sudo), as scripts/test does.
#   package_e2e.sh PATH_TO_DEB
set -euo pipefail
DEB=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/tallamor_steps.sh"
PROGRAM=/usr/bin/tallamor

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Waits for other package managers (up to 5 minutes) rather than failing.
apt_get() { "${sudo[@]}" apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" >>"$E2E_TMP/apt.log" 2>&1 || { tail -20 "$E2E_TMP/apt.log" >&2; fail "apt-get $*"; }; }
installed() { dpkg-query -W -f='${Status}' tallamor 2>/dev/null | grep -q 'install ok installed'; }
# Every file or folder outside home folders whose name mentions the program.
traces() { find /usr /etc /var/lib/dpkg/info /opt -iname '*tallamor*' 2>/dev/null | sort; }

# The README's Install section: it Recommends qt6-wayland, and no scowl.
recommends=$(dpkg-deb -f "$DEB" Recommends | tr -d ' ' | tr ',' '\n' | sort | paste -sd' ')
[ "$recommends" = "qt6-wayland" ] || fail "the package recommends '$recommends'"
passed "the package recommends qt6-wayland"

if installed; then
  echo "package_e2e: tallamor was installed; purging it first"
  apt_get purge tallamor
fi
traces >"$E2E_TMP/before.txt"

(cd "$(dirname "$DEB")" && apt_get install "./$(basename "$DEB")")
installed || fail "apt-get install left tallamor uninstalled"
dpkg -L tallamor >"$E2E_TMP/files.txt"
for file in /usr/bin/tallamor /usr/bin/tallamor-cli \
  /usr/share/tallamor/phone1.wav /usr/share/tallamor/phone2.wav /usr/share/tallamor/phone3.wav \
  /usr/share/tallamor/tallamor.html /usr/share/tallamor/words.bin \
  /usr/share/applications/net.example.Tallamor.desktop \
  /usr/share/metainfo/net.example.Tallamor.metainfo.xml \
  /usr/share/icons/hicolor/16x16/apps/tallamor.png /usr/share/icons/hicolor/32x32/apps/tallamor.png \
  /usr/share/icons/hicolor/scalable/apps/tallamor.svg \
  /usr/share/man/man1/tallamor.1.gz /usr/share/man/man1/tallamor-cli.1.gz \
  /usr/share/bash-completion/completions/tallamor-cli /usr/share/doc/tallamor/copyright; do
  grep -qxF "$file" "$E2E_TMP/files.txt" && [ -f "$file" ] || fail "the package does not install $file"
done
passed "apt-get install puts every file in its place"

[ "$(tallamor-cli number Call-Me)" = "2255-63" ] || fail "installed tallamor-cli number: $(tallamor-cli number Call-Me 2>&1)"
[ "$(tallamor-cli words --count 23)" = "9" ] || fail "installed tallamor-cli words --count 23"
passed "installed tallamor-cli"

# The README's vanity examples, run by the installed program, give what the
# README shows: the packaged word file gives and ranks the words (without it
# the program would say so).
README="$HERE/../../README.md"
readme_commands() {  # the "$ tallamor-cli vanity" lines of its console blocks
  awk '/^```/ { console = ($0 == "```console"); next }
       console && /^\$ tallamor-cli vanity / { print substr($0, 3) }' "$README"
}
readme_shows() {  # the lines shown under "$ $1"
  awk -v command="\$ $1" '$0 == command { on = 1; next } on && /^(\$ |```)/ { exit } on' "$README"
}
mapfile -t examples < <(readme_commands)
[ "${#examples[@]}" -ge 3 ] || fail "the README shows ${#examples[@]} vanity examples"
for example in "${examples[@]}"; do
  # Each example ends well (one that shows a refusal echoes the status itself).
  got=$(cd "$E2E_TMP" && bash -c "$example" 2>&1) || fail "installed $example failed: $got"
  [ "$got" = "$(readme_shows "$example")" ] || fail "installed $example gave: $got"
done
passed "installed tallamor-cli vanity, with the packaged word file"

# No scowl is needed to run: with /usr/share/dict hidden under an empty
# folder, the installed program spells as before.
hidden=$("${sudo[@]}" unshare --mount sh -c \
  'mount -t tmpfs tmpfs /usr/share/dict && exec tallamor-cli vanity --limit 1 1-800-356-9377' 2>&1) ||
  fail "tallamor-cli vanity without /usr/share/dict: $hidden"
[ "$hidden" = "1-800-FLOWERS" ] || fail "tallamor-cli vanity without /usr/share/dict gave: $hidden"
passed "installed tallamor-cli vanity needs no scowl"

# Another country's number: read by the packaged numbering plans without
# loading libphonenumber, also when dialled from abroad; a plan they leave to
# it (Jersey rewrites its trunk prefix), by the packaged module.
plans=$(strace -f -e trace=openat -o "$E2E_TMP/plans.trace" \
  tallamor-cli vanity --limit 1 --country GB '0800 356 9377' 2>&1) ||
  fail "tallamor-cli vanity --country GB: $plans"
[ "$plans" = "0800-FLOWERS" ] || fail "tallamor-cli vanity --country GB gave: $plans"
grep -q 'phone-plans.txt' "$E2E_TMP/plans.trace" || fail "the packaged phone-plans.txt was not read"
! grep -q 'libphonenumber' "$E2E_TMP/plans.trace" || fail "a GB number loaded libphonenumber"
abroad=$(tallamor-cli vanity --limit 1 --country DE '00 44 800 356 9377' 2>&1) ||
  fail "tallamor-cli vanity --country DE 00 44 ...: $abroad"
[ "$abroad" = "+44-800-FLOWERS" ] || fail "tallamor-cli vanity --country DE 00 44 ... gave: $abroad"
jersey=$(strace -f -e trace=openat -o "$E2E_TMP/module.trace" \
  tallamor-cli vanity --limit 1 --country JE '01534 456789' 2>&1) ||
  fail "tallamor-cli vanity --country JE: $jersey"
[ "$jersey" = "01534-4-LOST-9" ] || fail "tallamor-cli vanity --country JE gave: $jersey"
grep -q 'libphonenumber' "$E2E_TMP/module.trace" || fail "a Jersey number did not load the module"
passed "installed tallamor-cli reads other countries' numbers"

# Another language's list missing: the package to install is named.
missing=$("${sudo[@]}" unshare --mount sh -c \
  'mount -t tmpfs tmpfs /usr/share/dict && exec env XDG_CACHE_HOME=/nonexistent tallamor-cli vanity --lang de 2255' 2>&1) &&
  fail "tallamor-cli vanity --lang de without its list succeeded"
[ "$missing" = "No German words: /usr/share/dict/ngerman is not installed. Install the wngerman package (sudo apt-get install wngerman), or name a word list with --dict" ] ||
  fail "tallamor-cli vanity --lang de without its list said: $missing"
passed "installed tallamor-cli names the package of a missing language"

# Another language's offensive words, installed with the program, stay out
# of its spellings (compiled into a fresh cache) unless asked for.
if [ -f /usr/share/dict/ngerman ]; then
  german() { env XDG_CACHE_HOME="$E2E_TMP/cache" tallamor-cli vanity --lang de --limit 3 "$@" 487367646 2>&1; }
  kept=$(german) || fail "tallamor-cli vanity --lang de: $kept"
  [[ $kept != *HUREN* && $kept != *Warning* ]] || fail "tallamor-cli vanity --lang de gave: $kept"
  asked=$(german --allow-offensive) || fail "tallamor-cli vanity --lang de --allow-offensive: $asked"
  [[ $asked == *HUREN-SOHN* ]] || fail "tallamor-cli vanity --lang de --allow-offensive gave: $asked"
  passed "installed tallamor-cli keeps a language's offensive words out"
fi

# What the completion offers for the words typed so far (the last one is
# being completed).
complete_words() {
  bash -c 'source /usr/share/bash-completion/completions/tallamor-cli
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tallamor_cli; echo "${COMPREPLY[*]}"' _ "$@"
}
while IFS='|' read -r typed expected; do
  read -ra words <<<"$typed"
  [[ $typed == *' ' ]] && words+=("")
  got=$(complete_words "${words[@]}")
  [ "$got" = "$expected" ] || fail "completion of '$typed': '$got', expected '$expected'"
done <<'CASES'
tallamor-cli |words number vanity rank find
tallamor-cli v|vanity
tallamor-cli --|--help --version
tallamor-cli words --c|--count
tallamor-cli number --|--keypad --help
tallamor-cli vanity --m|--min-length
tallamor-cli vanity --w|--whole --word --words
tallamor-cli vanity --a|--allow-offensive --ascii
tallamor-cli vanity --c|--country
tallamor-cli rank --country g|GB
tallamor-cli vanity --lang |en de fr es nl it pt sv
tallamor-cli vanity --kinds |words names abbreviations brands
tallamor-cli vanity --kinds words,a|words,abbreviations
tallamor-cli vanity --kinds names,|names,words names,abbreviations names,brands
tallamor-cli vanity --word |
tallamor-cli words --keypad |classic modern
tallamor-cli vanity --keypad=m|modern
tallamor-cli vanity --limit |
tallamor-cli rank --o|--order
tallamor-cli rank --order |score input
tallamor-cli rank --keypad |classic modern
tallamor-cli find --keypad |classic modern both
tallamor-cli find --top |
CASES
passed "bash completion of commands, options, keypads, orders and word kinds"

start_private_x
start_app
typetext "23"
keys alt+w
keys alt+x
wait_exit_ok
[ -f "$XDG_CONFIG_HOME/tallamor.INI" ] || fail "the installed program saved no options on Exit"
passed "installed tallamor runs under Xvfb"

apt_get purge tallamor
installed && fail "apt-get purge left tallamor installed"
dpkg-query -W tallamor >/dev/null 2>&1 && fail "dpkg still knows tallamor after purge"
while read -r path; do
  [ -e "$path" ] && [ ! -d "$path" ] && fail "purge left $path behind"
done <"$E2E_TMP/files.txt"
traces >"$E2E_TMP/after.txt"
diff "$E2E_TMP/before.txt" "$E2E_TMP/after.txt" >&2 || fail "purge left traces behind (above)"
passed "apt-get purge leaves nothing behind"

echo "package_e2e: $PASSED passed, 0 failed"
