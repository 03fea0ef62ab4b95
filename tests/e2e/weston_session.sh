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
  local options=()
  # Pixman draws the nested output reliably on Xvfb (GL leaves stale areas).
  [ "$1" = x11 ] && options=(--width=1000 --height=740 --use-pixman)
  # No idle lock (it would take the keyboard), no on-screen keyboard over the
  # windows, and no panel: a stray click on its launcher would start a
  # terminal over the program's windows.
  printf '[core]\nidle-time=0\n[input-method]\npath=\n[shell]\npanel-position=none\n' >"$E2E_TMP/weston.ini"
  weston --config="$E2E_TMP/weston.ini" --backend="$1-backend.so" --socket="$socket" \
    --idle-time=0 "${options[@]}" </dev/null >"$E2E_TMP/weston.log" 2>&1 &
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

# How many pixels of the pictures $1 and $2 differ.
pixels_differing() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "${count%% *}"
}

# A change of at most this many pixels is not a window opening or closing: a
# blinking caret changes that little.
SETTLE_PIXELS=400

# Waits until two pictures of the output in a row agree, but for a change too
# small to be a window; leaves the last in $1. Waits by the clock, not by a
# count of tries: taking and comparing pictures is slower on a slower machine.
wait_output_settled() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) changed
  weston_picture "$1"
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.25
    weston_picture "$E2E_TMP/settling.png"
    changed=$(pixels_differing "$1" "$E2E_TMP/settling.png")
    mv "$E2E_TMP/settling.png" "$1"
    [ "$changed" -le "$SETTLE_PIXELS" ] 2>/dev/null && return 0
  done
  fail "weston's output does not settle"
}

# Waits until a window has opened or closed since the picture $1 was taken:
# more than 20,000 pixels differ from it, and the output has settled.
wait_output_differs() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ "$SECONDS" -lt "$deadline" ]; do
    wait_output_settled "$E2E_TMP/now.png"
    [ "$(pixels_differing "$1" "$E2E_TMP/now.png")" -gt 20000 ] 2>/dev/null && return 0
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(tail -5 "$E2E_TMP/app.log")"
    sleep 0.25
  done
  fail "no window opened or closed on weston's output"
}

# Rests the pointer on a bare corner of the desktop, away from anything that
# reacts to a hovering pointer.
park_pointer() { xdotool mousemove --window "$WESTON_WIN" 995 735; }
