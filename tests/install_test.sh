#!/bin/sh
# Installs the built program into a scratch prefix and checks what a user's desktop would see:
# the program, its help file, its desktop entry, icon and metainfo (each validated by the tool the
# desktop uses), that the installed program starts, that it finds its help file through its own
# lookup, and that the Debian package holds the same files.
#   install_test.sh CMAKE CPACK BUILD_DIR PROBE WORK_DIR
set -eu

cmake=$1
cpack=$2
build_dir=$3
probe=$4
work=$5

fail() {
    echo "install_test: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" \
    || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

expected="bin/pitwise
share/applications/pitwise.desktop
share/icons/hicolor/scalable/apps/pitwise.svg
share/metainfo/io.github.pitwise.Pitwise.metainfo.xml
share/pitwise/pitwse.hlp"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$installed
expected:
$expected"
[ -x "$prefix/bin/pitwise" ] || fail "bin/pitwise is not executable"

desktop=$prefix/share/applications/pitwise.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects pitwise.desktop"
metainfo=$prefix/share/metainfo/io.github.pitwise.Pitwise.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }

# The entry must start the installed program and name the installed icon; the metainfo must
# launch the installed entry.
grep -qx 'Exec=pitwise' "$desktop" || fail "the desktop entry does not run pitwise"
grep -qx 'Icon=pitwise' "$desktop" || fail "the desktop entry does not name the pitwise icon"
grep -q '<launchable type="desktop-id">pitwise.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch pitwise.desktop"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/pitwise.svg" \
    || fail "the icon is not an SVG picture"

# The installed program starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/pitwise" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "installed pitwise ended with $status"; }

# The help lookup, run from beside the installed program.
cp "$probe" "$prefix/bin/install_probe"
QT_QPA_PLATFORM=offscreen "$prefix/bin/install_probe" >"$work/probe.log" 2>&1 \
    || { cat "$work/probe.log" >&2; fail "the installed program cannot show its help file"; }
help_file=$(cd "$prefix/share/pitwise" && pwd -P)/pitwse.hlp
grep -qx "found $help_file" "$work/probe.log" \
    || { cat "$work/probe.log" >&2; fail "the help file was not found at $help_file"; }
title=$(sed -n 's|.*<title>\(.*\)</title>.*|\1|p' "$prefix/share/pitwise/pitwse.hlp")
grep -qx "viewer $title" "$work/probe.log" \
    || { cat "$work/probe.log" >&2; fail "the viewer does not show \"$title\""; }
rm "$prefix/bin/install_probe"

# The Debian package: the same files under /usr, and the Qt libraries among its dependencies.
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
set -- "$work"/package/pitwise_*.deb
[ -f "$1" ] || fail "cpack wrote no pitwise_*.deb"
deb=$1
packaged=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -v '/$' | sed 's|^\./usr/||' \
    | LC_ALL=C sort)
[ "$packaged" = "$expected" ] || fail "the package holds other files:
$packaged
expected:
$expected"
[ "$(dpkg-deb -f "$deb" Package)" = pitwise ] || fail "the package is not named pitwise"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' \
    || fail "the package does not depend on the Qt Widgets library: $(dpkg-deb -f "$deb" Depends)"

echo "install_test: $(echo "$expected" | wc -l) files installed and packaged in $(basename "$deb")"
