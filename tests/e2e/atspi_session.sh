# Sourced first by the scripts that read the program over AT-SPI, with the
# script's own arguments: runs the script again on a private session bus
# (where the accessibility bus starts on demand), then sets PROGRAM (the
# first argument) and HERE, sources the shared steps and starts the private
# X server.
if [ -z "${TALLAMOR_PRIVATE_BUS:-}" ]; then
  exec env TALLAMOR_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
PROGRAM=$1
HERE=$(dirname "$0")
source "$HERE/xvfb_session.sh"
source "$HERE/tallamor_steps.sh"
start_private_x
