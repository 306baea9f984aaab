#!/bin/sh
# Starts the real program on the X server that xvfb-run provides, waits for its window, takes a
# screenshot of it and checks that the window has its size and shows a picture, not a blank.
#   XvfbScreenshotTest.sh PROGRAM OUTPUT_DIR [SCALE]
# SCALE 2 runs the program with QT_SCALE_FACTOR=2 on a screen of 1600 x 1200 pixels. A desktop
# scaled by a whole factor is laid out at its logical size and resolution: an 800 x 600 screen at
# 96 pixels per inch, where the window takes the share it takes at 100 %, each of its pixels drawn
# as 2 x 2, and the pictures are drawn for that size.
# With PITWISE_SCREENSHOT set to a file name, a copy of the screenshot is kept there (the README's
# picture is made this way).
set -eu

program=$1
out_dir=$2
scale=${3:-1}
shot=$out_dir/screenshot-scale$scale.png
mkdir -p "$out_dir"

fail() {
    echo "xvfb_screenshot (scale $scale): $*" >&2
    exit 1
}

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT INT TERM

# The shown window titled Pitwise (the toolkit also names a hidden helper window after the
# program).
window_id() {
    for id in $(xwininfo -root -tree 2>/dev/null | awk '/ "Pitwise":/ { print $1 }'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return
        fi
    done
}

wid=
tries=0
while [ -z "$wid" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "no window named Pitwise after 20 s"
    sleep 0.1
    wid=$(window_id)
done

# The window is mapped; give it a moment to paint its first frame.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended after showing its window"

# At 96 pixels per inch the 462 x 341 design is 370 x 273 inside; without a window manager there
# is no frame. At scale 2 that is 740 x 546 device pixels: the logical screen is the design's
# 800 x 600, where the size rule changes nothing.
if [ "$scale" = 2 ]; then
    expected=740x546
    toolbar_crop=740x42+0+0
else
    expected=370x273
    toolbar_crop=370x21+0+0
fi
size=$(xwininfo -id "$wid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "$expected" ] || fail "window is $size, expected $expected"

import -window "$wid" "$shot"
[ -s "$shot" ] || fail "no screenshot written"
shot_size=$(convert "$shot" -format '%wx%h' info:)
[ "$shot_size" = "$size" ] || fail "screenshot is $shot_size, expected $size"

colours=$(convert "$shot" -format '%k' info:)
deviation=$(convert "$shot" -format '%[fx:standard_deviation]' info:)
echo "screenshot $shot: $size, $colours colours, standard deviation $deviation"
[ "$colours" -gt 16 ] || fail "only $colours colours: the window looks blank"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.05) }' || fail "standard deviation $deviation: blank"

# The toolbar is drawn, not left as an empty strip: its top 21 rows at scale 1 (of the 27-pixel
# design toolbar's 22 at 0.8, 78 at scale 2) hold the six glyphs and captions.
toolbar_colours=$(convert "$shot" -crop "$toolbar_crop" +repage -format '%k' info:)
[ "$toolbar_colours" -gt 16 ] || fail "only $toolbar_colours colours in the toolbar"

if [ -n "${PITWISE_SCREENSHOT:-}" ]; then
    cp "$shot" "$PITWISE_SCREENSHOT"
    echo "copied to $PITWISE_SCREENSHOT"
fi
