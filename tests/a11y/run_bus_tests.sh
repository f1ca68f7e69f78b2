#!/usr/bin/env bash
# Runs the accessibility tests against the real program: a virtual X display with a
# window manager, a private session bus with the accessibility bus on it, and a
# Python client that reads and drives the program through AT-SPI.
# Usage: run_bus_tests.sh <program> [test names...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${QUANTOLUX_INSIDE_SESSION:-}" ]]; then
  QUANTOLUX_INSIDE_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
source "$here/../../scripts/virtual-display"
start_virtual_display || exit 1

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null; stop_virtual_display' EXIT
for _ in $(seq 1 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done

# The bridge on without asking the desktop.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The distribution's Python, which has the AT-SPI bindings.
/usr/bin/python3 "$here/bus_tests.py" "$@"
