#!/bin/sh
# Takes the README's screenshots: the real program on a virtual X server, its toolbar clicked as a
# user would, one picture of each page and one of the About box.
#   tools/screenshots.sh [PROGRAM [OUT_DIR]]
# PROGRAM defaults to build/pitwise and OUT_DIR to docs/; the pictures are
# screenshot-gear.png, -chart.png, -weight.png and -about.png. PITWISE_SCALE=2 takes them at
# twice the scale (on a screen twice as large, so that the program still sees 800 x 600).
# Needs xvfb-run, xdotool, xwininfo and ImageMagick (dev.sh installs them).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/pitwise}
out_dir=${2:-$here/docs}
scale=${PITWISE_SCALE:-1}

if [ -z "${PITWISE_SCREENSHOTS_ON_XVFB:-}" ]; then
    PITWISE_SCREENSHOTS_ON_XVFB=1 exec xvfb-run -n 299 -a \
        -s "-screen 0 $((800 * scale))x$((600 * scale))x24 -dpi 96" "$0" "$program" "$out_dir"
fi

fail() {
    echo "screenshots: $*" >&2
    exit 1
}

[ -x "$program" ] || fail "no program at $program (build it first: ./dev.sh build)"
mkdir -p "$out_dir"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT INT TERM

# The shown window with the given title, waited for up to 20 s.
wait_for_window() {
    tries=0
    while :; do
        for id in $(xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\":" '$0 ~ t { print $1 }'); do
            if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
                echo "$id"
                return
            fi
        done
        kill -0 "$pid" 2>/dev/null || fail "the program ended"
        tries=$((tries + 1))
        [ "$tries" -le 200 ] || fail "no window named $1 after 20 s"
        sleep 0.1
    done
}

main=$(wait_for_window Pitwise)
width=$(xwininfo -id "$main" | awk '/Width:/ { print $2 }')
height=$(xwininfo -id "$main" | awk '/Height:/ { print $2 }')

# Clicks toolbar button number $1 (0 Exit ... 5 About): six equal buttons across the window, in a
# toolbar 27 of the window's 341 design pixels high. The pointer then leaves the window, so that
# no hint is showing when the picture is taken.
click_toolbar() {
    x=$((width * (2 * $1 + 1) / 12))
    y=$((height * 13 / 341))
    xdotool mousemove --window "$main" "$x" "$y" click 1
    xdotool mousemove 0 0
    sleep 0.5
}

shoot() {
    import -window "$1" "$out_dir/screenshot-$2.png"
    echo "$out_dir/screenshot-$2.png"
}

sleep 1
shoot "$main" gear
click_toolbar 2
shoot "$main" chart
click_toolbar 3
shoot "$main" weight
click_toolbar 1
click_toolbar 5
about=$(wait_for_window "About Cogline")
sleep 0.5
shoot "$about" about
