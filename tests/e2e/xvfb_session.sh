# Shared by the end-to-end scripts: a private X server, a temporary home and
# profile folder, and helpers to wait for windows and files.
# Needs: Xvfb, xdotool. Sourced, not run.

set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/tallamor-e2e.XXXXXX)
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM SDL_AUDIODRIVER

XVFB_PID=""
APP_PID=""
e2e_cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "e2e FAILED: $*" >&2; exit 1; }

# Starts a private Xvfb: it picks a free display number itself and reports it
# once it accepts connections (-displayfd), so scripts that start together
# never end up on one server. -noreset: by default the server resets whenever
# its last client has gone, and a program started again at that moment
# cannot connect.
start_private_x() {
  local file="$E2E_TMP/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" </dev/null >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$file" ]; then
      DISPLAY=":$(tr -d '[:space:]' <"$file")"
      export DISPLAY
      xdotool getmouselocation >/dev/null 2>&1 && return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "Xvfb did not start"
}

# How long (in seconds) the helpers below wait for a window or for the program
# to end: generous, as other builds may be loading the machine.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}

# Waits for a visible window whose name matches $1; prints its id.
wait_window() {
  local id
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1'"
}

# What the program printed last, for failure messages (ALSA's noise and
# logged Wayland messages left out).
app_output() { grep -Ev '^(ALSA lib|\[ *[0-9.]+\])' "$E2E_TMP/app.log" 2>/dev/null | tail -"${1:-5}" || true; }

# Waits for the program to end; fails unless its exit status is $1 (default
# 0), so that a crash, or a sanitizer's report at exit, fails the test. A
# program ended by SIGTERM ends with 143 (128 + 15).
wait_exit() {
  local expected=${1:-0} status=0
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID" || status=$?
      APP_PID=""
      [ "$status" -eq "$expected" ] ||
        fail "the program ended with status $status, not $expected; it printed: $(app_output)"
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}
wait_exit_ok() { wait_exit 0; }

# Sends keys to the focused window, slowly enough for the program to keep up.
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typetext() { xdotool type --delay 60 "$1"; sleep 0.3; }

# Window helpers. There is no window manager: a window gets the keyboard only
# when given it, and xdotool matches names ignoring case ("tallamor" message
# boxes match "^Tallamor$"), so windows are told apart by id and exact title.

# Prints the ids of the visible windows that have a title, one a line.
visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null || true; }

# Gives window $1 the keyboard focus and waits until it has it.
focus_window() { xdotool windowfocus --sync "$1"; sleep 0.2; }

# Waits for a visible window titled exactly $1 (case counts) whose
# id is not among $2 (ids separated by blanks); prints its id.
wait_titled() {
  local id
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    for id in $(visible_windows); do
      case " ${2:-} " in *" $id "*) continue ;; esac
      [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  fail "no window titled '$1' (visible: $(for id in $(visible_windows); do printf "'%s' " "$(xdotool getwindowname "$id")"; done))"
}

# Waits until window $1 is no longer visible.
wait_closed() {
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    # Listed first: grep -q ending early would fail the pipe (pipefail).
    grep -qxF "$1" <<<"$(visible_windows)" || return 0
    sleep 0.1
  done
  fail "window $1 ('$(xdotool getwindowname "$1" 2>/dev/null || true)') did not close"
}

