#!/usr/bin/env bash
# The program's own options, as a script on a machine without a display meets them:
# help and version print German text and succeed, misuse prints the usage and fails
# with status 2, and Qt's options are passed over, not taken for faults.
# Usage: command_line_test.sh <program> <version>
set -uo pipefail
exe=$1 version=$2

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# arguments | status | pattern on standard output | pattern on the error stream (empty: nothing)
cases=(
  "--help|0|^Aufruf: quantolux .*Optionen:.*--version.*man quantolux|"
  "-h|0|^Aufruf: quantolux .*diese Hilfe zeigen|"
  "--version|0|^Quantolux $version Freie Software|"
  "-v|0|^Quantolux $version Freie Software|"
  "-platform offscreen -reverse -style=Fusion --qwindowtitle Titel --help -v|0|^Aufruf: quantolux |"
  "-qwindowtitle --bogus --version|0|^Quantolux $version Freie Software|"
  "--bogus|2||unbekannte Option „--bogus“.*Aufruf: quantolux "
  "--help -x|2||unbekannte Option „-x“.*Aufruf: quantolux "
  "messung.csv --help|0|^Aufruf: quantolux .*\\[DATEI …\\].*Klassenauswertung|"
  "- --help|2||unerwartetes Argument „-“.*Aufruf: quantolux "
  "--version -platform|2||der Option „-platform“ fehlt ihr Wert.*Aufruf: quantolux "
  # A group's task: a code that reads is taken, one that does not is refused before any window.
  "--aufgabe as75-a5s1-e61 --help|0|^Aufruf: quantolux .*--aufgabe CODE|"
  "--aufgabe=AS75A5S1E61 --version|0|^Quantolux $version |"
  "--aufgabe AS75-A5S1-E62|2||quantolux: --aufgabe: Der Code stimmt nicht.*Aufruf: quantolux "
  "--aufgabe AS75 --help|2||quantolux: --aufgabe: Der Code ist zu kurz.*Aufruf: quantolux "
  "--aufgabe|2||der Option „--aufgabe“ fehlt ihr Wert.*Aufruf: quantolux "
)
for row in "${cases[@]}"; do
  IFS='|' read -r arguments status stdout_pattern stderr_pattern <<<"$row"
  read -ra words <<<"$arguments"
  # No display of any kind, and no Qt platform forced from outside.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$exe" "${words[@]}" >"$out" 2>"$err"
  got=$?
  [[ $got == "$status" ]] || fail "$arguments: status $got, expected $status; $(cat "$err")"
  if [[ -n $stdout_pattern ]]; then
    tr '\n' ' ' <"$out" | grep -Eq "$stdout_pattern" || fail "$arguments: output \"$(cat "$out")\""
  else
    [[ ! -s $out ]] || fail "$arguments: unexpected output \"$(cat "$out")\""
  fi
  if [[ -n $stderr_pattern ]]; then
    tr '\n' ' ' <"$err" | grep -Eq "$stderr_pattern" || fail "$arguments: error stream \"$(cat "$err")\""
  else
    [[ ! -s $err ]] || fail "$arguments: unexpected error stream \"$(cat "$err")\""
  fi
done

((failures == 0)) && echo "PASS" || echo "$failures failure(s)"
((failures == 0))
