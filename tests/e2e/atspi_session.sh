# Sourced first by the scripts that read the program over AT-SPI, with the
# script's own arguments: runs the script again on a private session bus
# (where the accessibility bus starts on demand), then sets PROGRAM (the
# first argument) and HERE, sources the shared steps and starts the private
# X server.
if [ -z "${TALLAMOR_PRIVATE_BUS:-}" ]; then
  # The accessibility bus keeps its socket under XDG_RUNTIME_DIR (else
  # ~/.cache/at-spi), and removes it when it ends: each run gets a folder of
  # its own, so two runs side by side never take each other's bus away.
  bus_home=$(mktemp -d /tmp/tallamor-atspi.XXXXXX)
  status=0
  env TALLAMOR_PRIVATE_BUS=1 HOME="$bus_home" XDG_RUNTIME_DIR="$bus_home" \
    dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$bus_home"
  exit "$status"
fi
PROGRAM=$1
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/tallamor_steps.sh"
start_private_x
