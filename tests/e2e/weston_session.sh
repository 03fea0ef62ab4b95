# Shared by the Wayland end-to-end scripts: a private weston compositor, either
# nested in the private X server (x11 backend: xdotool input reaches Wayland
# clients through weston's X11 window) or headless (no output, no seat).
# Sourced after xvfb_session.sh, not run.

WESTON_PID=""
weston_cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
  e2e_cleanup
}
trap weston_cleanup EXIT

# Starts weston with backend $1 (x11 or headless) on a socket of its own in
# $XDG_RUNTIME_DIR; exports WAYLAND_DISPLAY and the Qt platform. The x11
# backend needs start_private_x first; WESTON_WIN is then its X11 window.
start_weston() {
  local socket="tallamor-$1-$$"
  local size=()
  [ "$1" = x11 ] && size=(--width=1000 --height=740)
  # No idle lock (it would take the keyboard), no user configuration.
  weston --no-config --backend="$1-backend.so" --socket="$socket" --idle-time=0 "${size[@]}" \
    </dev/null >"$E2E_TMP/weston.log" 2>&1 &
  WESTON_PID=$!
  for _ in $(seq $((E2E_TIMEOUT * 10))); do
    if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
      export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
      [ "$1" = x11 ] || return 0
      WESTON_WIN=$(xdotool search --class weston 2>/dev/null | head -1 || true)
      [ -n "$WESTON_WIN" ] && return 0
    fi
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  tail -20 "$E2E_TMP/weston.log" >&2
  fail "weston ($1) did not start"
}

# The compositor's output as a picture in $1.
weston_picture() { import -window "$WESTON_WIN" "$1"; }

# Waits until the output shows a window that was not there before: more than
# 20,000 pixels differ from the picture $1 and two pictures in a row agree.
wait_new_window() {
  local last="" now diff
  for _ in $(seq $((E2E_TIMEOUT * 4))); do
    weston_picture "$E2E_TMP/now.png"
    diff=$(compare -metric AE "$1" "$E2E_TMP/now.png" null: 2>&1 || true)
    now=$(md5sum <"$E2E_TMP/now.png")
    if [ "${diff%% *}" -gt 20000 ] 2>/dev/null && [ "$now" = "$last" ]; then return 0; fi
    last=$now
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(tail -5 "$E2E_TMP/app.log")"
    sleep 0.25
  done
  fail "no new window on weston's output"
}
