# Steps shared by the end-to-end scripts that drive the Tallamor window with
# the keyboard. Sourced after xvfb_session.sh, not run.

PASSED=0
passed() { PASSED=$((PASSED + 1)); echo "ok: $*"; }

# On failure, what the program printed and the windows left open.
show_failure() {
  echo "--- program output:" >&2
  app_output 20 >&2
  kill -0 "$XVFB_PID" 2>/dev/null || { echo "--- the X server has ended:"; tail -5 "$E2E_TMP/xvfb.log"; } >&2
  echo "--- visible windows: $(for id in $(visible_windows); do printf "'%s' " "$(xdotool getwindowname "$id")"; done)" >&2
}
trap 'rc=$?; [ "$rc" -eq 0 ] || show_failure; e2e_cleanup' EXIT  # rc: set by the trap

# Starts the program ("$@" in front of it, e.g. env VAR=value) in $E2E_TMP and
# gives its window the focus; sets APP_PID and MAIN_WIN.
start_app() {
  (cd "$E2E_TMP" && exec "$@" "$PROGRAM" >>"$E2E_TMP/app.log" 2>&1) &
  APP_PID=$!
  MAIN_WIN=$(wait_titled "Tallamor")
  focus_window "$MAIN_WIN"
}

# Typing that the window keeps up with, faster than typetext for paths.
type_fast() { xdotool type --delay 15 "$1"; sleep 0.2; }

# Waits for the message box titled $1, takes its picture to $2 when given,
# dismisses it with Return and gives the main window the focus back.
dismiss_box() {
  local box
  box=$(wait_titled "$1" "$MAIN_WIN")
  focus_window "$box"
  if [ -n "${2:-}" ]; then
    import -window "$box" "$2" || fail "no picture of the '$1' box"
  fi
  keys Return
  wait_closed "$box"
  focus_window "$MAIN_WIN"
}

# Opens Save and types the path $1 into the save dialog, not confirmed yet;
# sets SAVE_DIALOG to the dialog's window.
fill_save_dialog() {
  keys alt+s
  SAVE_DIALOG=$(wait_titled "Save As" "$MAIN_WIN")
  focus_window "$SAVE_DIALOG"
  keys ctrl+a
  type_fast "$1"
}

# Saves the list under the name $1 and waits for the file (named $2 when the
# dialog is to change the name) and for the dialog to close.
save_list() {
  local written=${2:-$1}
  fill_save_dialog "$1"
  keys Return
  for _ in $(seq $((E2E_TIMEOUT * 10))); do [ -f "$written" ] && break; sleep 0.1; done
  [ -f "$written" ] || fail "Save did not write $written"
  wait_closed "$SAVE_DIALOG"
  focus_window "$MAIN_WIN"
}

# Compares the results file $1 byte for byte with the file Save writes for the
# number or word $2 and the entries $3...
expect_results() {
  local file=$1 number=$2
  shift 2
  { printf 'Created by Tallamor - Orlenby\r\n\r\nNumber/Word = %s\r\n\r\nPermutations: %d\r\n\r\n' \
      "$number" $#
    printf '%s\r\n' "$@"; } >"$E2E_TMP/expected.txt"
  cmp -s "$E2E_TMP/expected.txt" "$file" ||
    fail "$file differs from the expected results: $(head -c 300 "$file" | od -c | head -8)"
}
