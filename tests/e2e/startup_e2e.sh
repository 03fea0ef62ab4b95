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

# Headless weston advertises no wl_seat. The program must come up, stay up
# and end on SIGTERM.
start_weston headless
"$PROGRAM" >"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
sleep 4
kill -0 "$APP_PID" 2>/dev/null || {
  status=0
  wait "$APP_PID" || status=$?
  fail "the program ended on a seatless compositor, status $status: $(tail -5 "$E2E_TMP/app.log")"
}
grep -q "error in client communication" "$E2E_TMP/weston.log" &&
  fail "weston ended the connection: $(grep -m3 -A1 "client communication" "$E2E_TMP/weston.log")"
kill -TERM "$APP_PID"
wait_exit
passed "starts and runs on a Wayland compositor without a seat"

echo "startup_e2e: $PASSED passed, 0 failed"
