#!/bin/sh
# Takes the README's screenshots: the program's windows, made by its real start-up code
# (tests/screens/ScreenProbe), on a virtual X server, with the toolbar clicked as a user would:
# one picture of each page and one of the About box.
#   tools/screenshots.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR defaults to build/ and OUT_DIR to docs/. PITWISE_SCREEN (default 800x600) and
# PITWISE_DPI (default 96) choose the screen; the pictures are then named
# screenshot-<page>.png on 800 x 600 at 96 ppi and screenshot-<screen>-<page>.png otherwise.
# Needs xvfb-run, xrdb, ImageMagick and python3 (dev.sh installs them).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out_dir=${2:-$here/docs}
screen=${PITWISE_SCREEN:-800x600}
dpi=${PITWISE_DPI:-96}
probe=$build/tests/screens/screen_probe

fail() {
    echo "screenshots: $*" >&2
    exit 1
}

[ -x "$probe" ] || fail "no $probe (build it first: ./dev.sh build)"
mkdir -p "$out_dir"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT INT TERM

xvfb-run -a -s "-screen 0 ${screen}x24 -noreset -nolisten tcp" sh -c "
    printf 'Xft.dpi: $dpi\n' | xrdb -nocpp -merge
    QT_QPA_PLATFORM=xcb '$probe' '$shots'" >"$shots/report.json" || fail "the probe failed"

prefix=screenshot-
if [ "$screen" != 800x600 ] || [ "$dpi" != 96 ]; then
    prefix=screenshot-$screen-
    [ "$dpi" = 96 ] || prefix=$prefix${dpi}dpi-
fi
for page in gear chart weight; do
    cp "$shots/$page.png" "$out_dir/$prefix$page.png"
    echo "$out_dir/$prefix$page.png"
done

# The About box as it stands on the screen, frame and all.
crop=$(python3 -c '
import json, sys
frame = json.load(open(sys.argv[1]))["AboutBox"]["frame"]
print("{width}x{height}+{x}+{y}".format(**frame))' "$shots/report.json")
convert "$shots/screen-about.png" -crop "$crop" +repage "$out_dir/${prefix}about.png"
echo "$out_dir/${prefix}about.png"
