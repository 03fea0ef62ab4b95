#!/usr/bin/env bash
# Starting the installed program without a usable display, and on a Wayland
# compositor without a seat (weston's headless backend).
#   startup_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
PROGRAM=$1
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/weston_session.sh"
PASSED=0
passed() { PASSED=$((PASSED + 1)); echo "ok: $*"; }

LINE="tallamor: needs a graphical session (DISPLAY or WAYLAND_DISPLAY); tallamor-cli serves terminals"

# Runs the program with the environment changes "$1" (words for env) and the
# arguments after it; sets STATUS and OUTPUT (stdout and stderr together).
run_without_display() {
  local changes=$1
  shift
  STATUS=0
  # shellcheck disable=SC2086  # $changes: several env arguments
  OUTPUT=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $changes \
    timeout 20 "$PROGRAM" "$@" 2>&1) || STATUS=$?
}

# No session at all, an X display that is not there, a Wayland socket that is
# not there: one clear line and status 1, instead of Qt's abort.
for changes in "" "DISPLAY=:4711" "WAYLAND_DISPLAY=none-here QT_QPA_PLATFORM=wayland"; do
  run_without_display "$changes"
  [ "$STATUS" -eq 1 ] || fail "without a display ($changes): status $STATUS, output: $OUTPUT"
  [ "$OUTPUT" = "$LINE" ] || fail "without a display ($changes), the program said: $OUTPUT"
done
passed "no graphical session: one line, status 1"

for switch in -Embedding /Automation /embedding -AUTOMATION; do
  run_without_display "" "$switch"
  [ "$STATUS" -eq 0 ] && [ -z "$OUTPUT" ] ||
    fail "$switch without a display: status $STATUS, output: $OUTPUT"
done
passed "server switches end with status 0 without a display"

# Headless weston advertises no wl_seat. The program must come up (its window
# mapped: the compositor's configure answered with a first frame, as the
# Wayland messages it logs show), stay up and end on SIGTERM.
start_weston headless
WAYLAND_DEBUG=client "$PROGRAM" >"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
mapped() {
  awk '/-> xdg_surface@[0-9]+\.ack_configure/ { acked = 1 }
       acked && /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ { found = 1; exit }
       END { exit !found }' "$E2E_TMP/app.log"
}
ended() {
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  fail "the program ended on a seatless compositor, status $status: $(app_output)"
}
for _ in $(seq $((E2E_TIMEOUT * 10))); do
  mapped && break
  kill -0 "$APP_PID" 2>/dev/null || ended
  sleep 0.1
done
mapped || fail "the program mapped no window on a seatless compositor: $(app_output)"
kill -0 "$APP_PID" 2>/dev/null || ended
grep -q "error in client communication" "$E2E_TMP/weston.log" &&
  fail "weston ended the connection: $(grep -m3 -A1 "client communication" "$E2E_TMP/weston.log")"
kill -TERM "$APP_PID"
wait_exit 143
passed "starts and runs on a Wayland compositor without a seat"

echo "startup_e2e: $PASSED passed, 0 failed"
