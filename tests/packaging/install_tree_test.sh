#!/usr/bin/env bash
# `cmake --install` under two prefixes: every file lands where a desktop looks for it, the
# icons have their sizes, and the desktop entry and AppStream metadata pass their
# validators without errors and agree with each other and with the program.
# Usage: install_tree_test.sh <build dir> <app id> <version> <icon sizes...>
set -uo pipefail
build=$1 app_id=$2 version=$3
shift 3
icon_sizes=("$@")

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for prefix in /usr /opt/quantolux; do
  root=$work/root${prefix//\//_}
  DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "$prefix: install failed"; continue; }
  tree=$root$prefix
  for file in bin/quantolux share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
              share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/quantolux.1.gz \
              share/doc/quantolux/copyright share/doc/quantolux/changelog.gz share/doc/quantolux/Anleitung.md; do
    [[ -f $tree/$file ]] || fail "$prefix: $file is missing"
  done
  # The manual page sends the reader to the guide where this prefix put it.
  guide=$(zcat "$tree/share/man/man1/quantolux.1.gz" | grep -o '/[^ ]*/Anleitung\.md')
  [[ $guide == "$prefix/share/doc/quantolux/Anleitung.md" ]] || fail "$prefix: the manual page names the guide as \"$guide\""
  [[ -x $tree/bin/quantolux ]] || fail "$prefix: bin/quantolux is not executable"
  for size in "${icon_sizes[@]}"; do
    icon=$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    got=$(identify -format '%wx%h %[opaque]' "$icon" 2>/dev/null)
    # Not opaque: the corners of the rounded tile stay transparent.
    [[ ${got,,} == "${size}x${size} false" ]] || fail "$prefix: icon $size is \"$got\""
  done
  # Nothing outside the prefix.
  stray=$(cd "$root" && find . -type f ! -path ".$prefix/*")
  [[ -z $stray ]] || fail "$prefix: files outside the prefix: $stray"
done

tree=$work/root_usr/usr
desktop=$tree/share/applications/$app_id.desktop
metainfo=$tree/share/metainfo/$app_id.metainfo.xml

# Hints stay: Education and Science are both main categories, which the hint says may
# list the program twice in some menus; the three categories are the ones asked for.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
echo "$out"
grep -v ': hint: ' <<<"$out" | grep -q . && fail "desktop-file-validate has errors or warnings"

# --no-net: nothing is fetched, whatever the file names. Errors and warnings
# fail the test (the validator's own exit status allows warnings). A pedantic remark stays:
# the id has capitals, the usual form of a reverse-DNS application id.
out=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
echo "$out"
grep -E '^[EW]:' <<<"$out" && fail "appstreamcli validate reports errors or warnings"
out=$(appstreamcli validate-tree --no-net --no-color "$work/root_usr" 2>&1) || fail "appstreamcli validate-tree: $out"
grep -E '^[EW]:' <<<"$out" && fail "appstreamcli validate-tree reports errors or warnings: $out"

# Nothing points to an address: there is no web site to point to.
addresses=$(grep -Eo '(https?|ftp)://[^<" ]*' "$desktop" "$metainfo")
[[ -z $addresses ]] && echo "no addresses in the desktop entry and metadata" || fail "addresses we do not serve: $addresses"

# The entry names the icon and the metadata the entry; the release is the program's version.
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
zcat "$tree/share/doc/quantolux/changelog.gz" | head -n 1 | grep -q "^quantolux ($version)" ||
  fail "the changelog's latest entry is not $version"
zcat "$tree/share/man/man1/quantolux.1.gz" | grep -q "\"Quantolux $version\"" || fail "the manual page is not for $version"

((failures == 0)) && echo "PASS" || echo "$failures failure(s)"
((failures == 0))
