#!/usr/bin/env bash
# The program on Wayland, natively: under Weston's headless compositor with Qt's Wayland
# platform plugin, its window shows (seen in a screenshot of the compositor), it prints no
# warnings, and "Simulation", then "Ende", pressed through the accessibility bus, ends it with status 0.
# Usage: wayland_smoke_test.sh <program>
set -uo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wait-for-exit"

if [[ ${2:-} != --in-session ]]; then
  runtime=$(mktemp -d /tmp/quantolux-wayland.XXXXXX)
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime
  socket=quantolux-smoke
  # --use-pixman: the headless backend renders nothing otherwise, and the screenshot
  # would be empty; --debug lets the screenshot client in.
  weston --backend=headless-backend.so --socket=$socket --width=1280 --height=1024 \
         --use-pixman --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
  weston_pid=$!
  trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$runtime"' EXIT
  trap 'exit 1' INT TERM HUP
  for _ in $(seq 1 100); do
    [[ -S $runtime/$socket ]] && break
    sleep 0.05
  done
  [[ -S $runtime/$socket ]] || { echo "FAIL: Weston did not start"; cat "$runtime/weston.log"; exit 1; }
  export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  unset DISPLAY  # no way back to X11
  # A session bus of its own, on which the accessibility bus starts.
  dbus-run-session -- "$0" "$exe" --in-session
  exit $?
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

log=$XDG_RUNTIME_DIR/program.log
"$exe" 2>"$log" &
program=$!

# The intro page's white paper shows once the window is on screen: 900 x 576 px, of which
# the text and the picture's compression leave about 400,000 pure white; the empty desktop
# has none.
paper=300000
shots=$XDG_RUNTIME_DIR/shots
mkdir -p "$shots"
white=0
for _ in $(seq 1 40); do
  sleep 0.25
  rm -f "$shots"/*.png
  (cd "$shots" && weston-screenshooter >/dev/null 2>&1)
  shot=$(ls "$shots"/*.png 2>/dev/null | head -n 1)
  [[ -n $shot ]] || continue
  white=$(convert "$shot" -alpha off -fill black +opaque white -fill white -opaque white \
          -format '%[fx:round(mean*w*h)]' info:)
  ((white >= paper)) && break
done
((white >= paper)) || fail "the window did not show (white pixels on screen: $white)"

# "Ende" lies under the intro page, out of reach until "Simulation" uncovers it.
/usr/bin/python3 "$here/press_button.py" quantolux Simulation || fail "could not press \"Simulation\""
/usr/bin/python3 "$here/press_button.py" quantolux Ende || fail "could not press \"Ende\""
wait_for_exit "$program" 10
status=$?
((status != 124)) || fail "still running 10 s after \"Ende\""
((status == 0 || status == 124)) || fail "exit status $status"
if [[ -s $log ]]; then
  fail "the program printed warnings:"
  cat "$log"
fi

((failures == 0)) && echo "PASS" || echo "$failures failure(s)"
((failures == 0))
