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

# Starts Xvfb on the first free display number.
start_x() {
  local n
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      xdotool getmouselocation >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
  done
  echo "e2e: no X display could be started" >&2
  return 1
}

fail() { echo "e2e FAILED: $*" >&2; exit 1; }

# Waits (up to 10 s) for a visible window whose name matches $1; prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1'"
}

# Waits (up to 10 s) until no visible window matches $1.
wait_window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}

# Waits (up to 10 s) for the program to end; fails if it does not.
wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" || true; APP_PID=""; return 0; }
    sleep 0.1
  done
  fail "the program did not end"
}

# Sends keys to the focused window, slowly enough for the program to keep up.
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typetext() { xdotool type --delay 60 "$1"; sleep 0.3; }
