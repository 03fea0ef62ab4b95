#!/usr/bin/env bash
# The installed program as a screen reader sees it, over AT-SPI: Words on
# 555-1234 and the focus on the result list; atspi_check.py then moves to the
# fourth entry with Down, listening, and reads and checks the tree. Runs on a
# private session bus, where the accessibility bus and registry start on
# demand.
#   accessibility_e2e.sh PATH_TO_TALLAMOR
set -euo pipefail
source "$(dirname "$0")/atspi_session.sh" "$@"

# Qt serves AT-SPI when a screen reader is on; here none is, so ask for it.
start_app env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
typetext "555-1234"
keys Return
keys shift+Tab  # from the entry field back to the list: its first entry is current

/usr/bin/python3 "$HERE/atspi_check.py" || fail "the tree read over AT-SPI"
passed "names, values and the result list read over AT-SPI"

keys Escape
wait_exit_ok
echo "accessibility e2e: $PASSED passed, 0 failed"
