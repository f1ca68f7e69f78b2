#!/usr/bin/env bash
# The real program in a real X window (Xvfb with a window manager): the intro gives way
# to the apparatus, the lamp runs the experiment, and "Ende" or the window's close
# request ends the program with status 0 while running, while paused and while idle.
set -uo pipefail
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/virtual-display"
source "$root/scripts/wait-for-exit"
start_virtual_display || exit 1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Colour of one pixel of the window's client area, as "R,G,B".
pixel() {
  import -window "$1" png:- 2>/dev/null | convert png:- -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Ends the program the given way and checks that it exits with status 0 in time.
expect_clean_end() {
  local program=$1 window=$2 how=$3 scenario=$4
  if [[ $how == ende ]]; then
    click_in_window "$window" 563 664  # "Ende" on the run strip
  else
    ensure_window_manager || fail "$scenario: no window manager to send the close request"
    wmctrl -c Quantolux
  fi
  wait_for_exit "$program" 10
  local status=$?
  ((status != 124)) || fail "$scenario: still running 10 s after the $how request"
  ((status == 0 || status == 124)) || fail "$scenario: exit status $status"
}

# scenario: how to end (ende | close) and what runs then (idle | running | paused)
for scenario in "close idle" "ende running" "close running" "ende paused" "close paused"; do
  read -r how state <<<"$scenario"
  "$exe" &
  program=$!
  window=$(wait_for_window Quantolux) || { fail "$scenario: no window"; kill "$program"; continue; }
  sleep 0.5
  if [[ $state != idle || $how == ende ]]; then
    click_in_window "$window" 508 668  # "Simulation"
    sleep 0.3
    [[ $(pixel "$window" 150 300) == "87,87,87" ]] || fail "$scenario: the apparatus does not show"
  fi
  if [[ $state != idle ]]; then
    click_in_window "$window" 849 112  # "Einschalten"
    sleep 1
    # The needle has left zero: 6.06 µA stand right of upright.
    [[ $(pixel "$window" 266 440) == "43,43,43" ]] || fail "$scenario: the meter shows no current"
  fi
  if [[ $state == paused ]]; then
    click_in_window "$window" 322 664  # "Pause"
    sleep 0.3
  fi
  expect_clean_end "$program" "$window" "$how" "$scenario"
done

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "real window: all scenarios passed"
