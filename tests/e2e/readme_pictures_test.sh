#!/usr/bin/env bash
# The README's pictures show today's program: takes them anew with scripts/screenshots
# from the program under test and compares them with docs/, outside the experiment's scene,
# whose electrons are drawn at random places on every run. A picture that differs anywhere
# else was taken from an older program: run scripts/screenshots.
# Usage: readme_pictures_test.sh PROGRAM
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
for picture in screenshot.png messreihe.png; do
  [[ -f "$root/docs/$picture" ]] || { echo "FAIL: docs/$picture is missing; run scripts/screenshots"; exit 1; }
done
fresh=$(mktemp -d /tmp/quantolux-readme-pictures.XXXXXX)
trap 'rm -rf "$fresh"' EXIT
"$root/scripts/screenshots" "$fresh" "$program" >/dev/null

# The scene's rectangle (left, top, right, bottom): in the window's picture as the window
# lays it out; in the screen's picture below the maximised window's title bar.
declare -A scene=([screenshot.png]="279,52 735,339" [messreihe.png]="279,71 735,358")
# Pixels allowed to differ: none in the window; in the series window's diagram a few
# along the markers' edges, drawn a little differently from run to run. A changed word,
# number or control differs in many more.
declare -A allowed=([screenshot.png]=0 [messreihe.png]=16)
failed=0
for picture in screenshot.png messreihe.png; do
  committed=$root/docs/$picture
  convert "$committed" -fill black -draw "rectangle ${scene[$picture]}" "png24:$fresh/committed.png"
  convert "$fresh/$picture" -fill black -draw "rectangle ${scene[$picture]}" "png24:$fresh/taken.png"
  # Each picture has its own 256 colours, chosen from what it shows (the electrons too): a
  # fuzz of a quarter takes another palette's shade of the same colour as equal.
  differing=$(compare -metric AE -fuzz 25% "$fresh/committed.png" "$fresh/taken.png" null: 2>&1 || true)
  if ! [[ "$differing" =~ ^[0-9]+$ ]] || ((differing > ${allowed[$picture]})); then
    echo "FAIL: docs/$picture differs from the program in $differing pixels outside the scene; run scripts/screenshots"
    cp "$fresh/$picture" "/tmp/quantolux-readme-$picture" && echo "  (the fresh picture: /tmp/quantolux-readme-$picture)"
    failed=1
  else
    echo "ok: docs/$picture"
  fi
done
exit "$failed"
