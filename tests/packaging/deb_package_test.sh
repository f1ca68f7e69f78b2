#!/usr/bin/env bash
# The Debian package as a user gets it: packed by CPack from the tree the tests were built
# in (scripts/build builds it with Debian's hardening flags, as scripts/build-deb does),
# checked by lintian, installed with dpkg, /usr/bin/quantolux started on a virtual display
# until its window shows, closed, and the package removed again, also when a step fails.
# Usage: deb_package_test.sh <build dir>
set -uo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
skip=77  # CTest's SKIP_RETURN_CODE for this test

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "SKIP: installing a package needs root or sudo without a password"
  exit $skip
fi
if dpkg-query -W -f='${Status}' quantolux 2>/dev/null | grep -q "install ok"; then
  echo "SKIP: quantolux is installed on this machine already; the test would replace it"
  exit $skip
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$build/deb-package
rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null || { echo "FAIL: cpack"; exit 1; }
deb=$(ls "$out"/quantolux_*.deb 2>/dev/null)
[[ -f $deb ]] || { echo "FAIL: no package was made"; exit 1; }
name=$(basename "$deb")
[[ $name =~ ^quantolux_[0-9.]+_$(dpkg --print-architecture)\.deb$ ]] || fail "package file name $name"
echo "package: $name, $(stat -c %s "$deb") bytes"

control=$(dpkg-deb -f "$deb")
echo "$control"
grep -qx "Section: science" <<<"$control" || fail "section is not science"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libjpeg62-turbo fonts-liberation2 fonts-crosextra-carlito qt6-wayland; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# Errors and warnings fail, and so does any remark on hardening: the tree must have been
# built with Debian's flags (scripts/build adds them). Other remarks are printed.
tags=$(lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb") || fail "lintian reports errors or warnings"
echo "$tags"
grep -q 'hardening-' <<<"$tags" && fail "built without Debian's hardening flags"

remove_package() {
  "${as_root[@]}" dpkg --purge quantolux >/dev/null 2>&1 || true
}
source "$root/scripts/virtual-display"
source "$root/scripts/wait-for-exit"
# The display's own exit trap is replaced by one that also removes the package, set
# before anything is installed; a test stopped from outside (CTest's timeout) runs it too.
start_virtual_display || exit 1
trap 'stop_virtual_display; remove_package' EXIT
trap 'exit 1' INT TERM HUP

"${as_root[@]}" dpkg -i "$deb" || { echo "FAIL: dpkg -i"; exit 1; }
echo "installed size: $(dpkg-query -W -f='${Installed-Size}' quantolux) KiB"
for file in /usr/share/applications/de.quantolux.Quantolux.desktop \
            /usr/share/icons/hicolor/48x48/apps/de.quantolux.Quantolux.png \
            /usr/share/doc/quantolux/Anleitung.md; do
  [[ -f $file ]] || fail "$file not installed"
done
zcat /usr/share/man/man1/quantolux.1.gz | grep -q '/usr/share/doc/quantolux/Anleitung\.md' ||
  fail "the manual page does not send the reader to /usr/share/doc/quantolux/Anleitung.md"
# An administrator's check of the deployment, without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/quantolux --version | head -n 1)
[[ $version == "Quantolux $(dpkg-query -W -f='${Version}' quantolux)" ]] || fail "quantolux --version says \"$version\""

cd /  # nothing from the source or build tree
started=$(date +%s%N)
/usr/bin/quantolux &
program=$!
if window=$(wait_for_window Quantolux); then
  echo "start-up to visible window: $((($(date +%s%N) - started) / 1000000)) ms"
  # The window belongs to its menu entry: its class is the entry's StartupWMClass.
  wm_class=$(xprop -id "$window" WM_CLASS | sed -E 's/.*= "([^"]*)", "([^"]*)"/\2/')
  entry_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/de.quantolux.Quantolux.desktop)
  [[ $wm_class == "$entry_class" ]] || fail "window class $wm_class, desktop entry says $entry_class"
  sleep 0.5
  ensure_window_manager || fail "no window manager to send the close request"
  wmctrl -c Quantolux
  wait_for_exit "$program" 10
  status=$?
  ((status != 124)) || fail "still running 10 s after the close request"
  ((status == 0 || status == 124)) || fail "exit status $status"
else
  fail "the installed program shows no window"
  kill "$program" 2>/dev/null
fi

remove_package
[[ -e /usr/bin/quantolux ]] && fail "/usr/bin/quantolux is still there after removal"

((failures == 0)) && echo "PASS" || echo "$failures failure(s)"
((failures == 0))
