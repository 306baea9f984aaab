#!/bin/sh
# Runs the focus probe on a virtual X server of its own, 1024 x 768 at 96 pixels per inch, either
# bare or with openbox managing its windows. Ends only the window manager it started.
#   run_focus_test.sh PROBE bare|openbox FIRST_SERVER_NUMBER
set -eu
probe=$1
manager=$2
server=$3
case "$manager" in
  bare | openbox) ;;
  *) echo "usage: $0 PROBE bare|openbox FIRST_SERVER_NUMBER" >&2; exit 2 ;;
esac

exec xvfb-run -a -n "$server" -s "-screen 0 1024x768x24 -dpi 96 -noreset -nolisten tcp" \
  sh -c '
    probe=$1
    manager=$2
    wm=
    if [ "$manager" = openbox ]; then
      openbox >/dev/null 2>&1 &
      wm=$!
      tries=0
      until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
          echo "openbox did not start" >&2
          kill "$wm" 2>/dev/null || true
          exit 3
        fi
        sleep 0.1
      done
    fi
    status=0
    QT_QPA_PLATFORM=xcb "$probe" || status=$?
    if [ -n "$wm" ]; then
      kill "$wm" 2>/dev/null || true
      wait "$wm" 2>/dev/null || true
    fi
    exit $status
  ' sh "$probe" "$manager"
