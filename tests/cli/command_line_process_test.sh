#!/bin/sh
# The real program run as a script would run it, with no display of any kind: no DISPLAY, no
# WAYLAND_DISPLAY and no QT_QPA_PLATFORM. Had the command line made a QApplication, it would stop
# for want of a display. Checks what comes out on each stream and the exit status.
#   command_line_process_test.sh PROGRAM VERSION
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run LOCALE ARGUMENTS...: the program with LC_ALL=LOCALE and nothing else of the locale set.
run() {
    locale=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LANGUAGE -u LC_NUMERIC \
        LC_ALL="$locale" "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# check NAME STATUS OUT ERR: the last run's exit status and both streams, byte for byte.
check() {
    printf '%s' "$3" >"$work/want-out"
    printf '%s' "$4" >"$work/want-err"
    if [ "$status" -ne "$2" ] || ! cmp -s "$work/out" "$work/want-out" || ! cmp -s "$work/err" "$work/want-err"; then
        echo "FAIL $1: exit status $status (expected $2)"
        echo "--- out:"; cat "$work/out"
        echo "--- err:"; cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

start_up='Ratio: 4.000
Speed in mph: 42.969
Tire Cir.: 33  
Tire Cir. in inches: 33.000
New Tire Cir.: 33  
New Tire Cir. in inches: 33.000
New Ratio: 4.000
'

run C gear 15 60 5500 33 33
check "gear, start-up inputs" 0 "$start_up" ""

run C gear 15 60 5500 33 34
check "gear, new tire 34" 0 'Ratio: 4.000
Speed in mph: 42.969
Tire Cir.: 33  
Tire Cir. in inches: 33.000
New Tire Cir.: 34  
New Tire Cir. in inches: 34.000
New Ratio: 4.121
' ""

run C gear 19 53 50000 "99 15/16"
check "gear, fastest" 0 'Ratio: 2.789
Speed in mph: 1696.338
Tire Cir.: 99 15/16
Tire Cir. in inches: 99.938
New Tire Cir.: 99 15/16
New Tire Cir. in inches: 99.938
New Ratio: 2.789
' ""

run C gear 9 100 1000 10
check "gear, slowest" 0 'Ratio: 11.111
Speed in mph: 0.852
Tire Cir.: 10  
Tire Cir. in inches: 10.000
New Tire Cir.: 10  
New Tire Cir. in inches: 10.000
New Ratio: 11.111
' ""

run C weight 60 60 90 90
check "weight, start-up inputs" 0 'Total Weight: 300
Front %: 40
Rear %: 60
Cross %: 50
Left %: 50
' ""

run C weight 100 100 100 97
check "weight, 397" 0 'Total Weight: 397
Front %: 50
Rear %: 50
Cross %: 50
Left %: 50
' ""

# The regional decimal mark comes from the locale variables, whether or not that locale is
# installed; --decimal-mark overrides it.
de_speed='Ratio: 4,000
Speed in mph: 43,050
Tire Cir.: 33 1/16
Tire Cir. in inches: 33,063
New Tire Cir.: 33  
New Tire Cir. in inches: 33,000
New Ratio: 3,992
'
run de_DE.UTF-8 gear 15 60 5500 33,0625 33
check "gear, German regional settings" 0 "$de_speed" ""

run de_DE.UTF-8 gear 15 60 5500 33.0625 33
check "gear, German regional settings, tire with a point" 0 "$de_speed" ""

run de_DE.UTF-8 gear 15 60 5500 33 --decimal-mark .
check "gear, German regional settings, --decimal-mark ." 0 "$start_up" ""

run C --decimal-mark , weight 60 60 90 90
check "weight, --decimal-mark ," 0 'Total Weight: 300
Front %: 40
Rear %: 60
Cross %: 50
Left %: 50
' ""

# The title, the inputs, then three tables of 49 rows, each after an empty line and its name.
run C chart --format csv --speed 5500 33
printf 'Pitwise gear chart\r\nRPMs,5500\r\nTire Cir.,33\r\n\r\nGear ratio\r\n,9,10,11,12,13,14,15,16,17,18,19\r\n53,5.89,5.30,' >"$work/want-head"
head -c "$(wc -c <"$work/want-head")" "$work/out" >"$work/head"
if [ "$status" -ne 0 ] || ! cmp -s "$work/head" "$work/want-head" || [ -s "$work/err" ] \
    || [ "$(wc -l <"$work/out")" -ne $((3 + 3 * (2 + 49))) ]; then
    echo "FAIL chart, CSV with speeds: exit status $status"
    head -c 200 "$work/out"
    failures=$((failures + 1))
else
    echo "ok   chart, CSV with speeds"
fi

run C --version
check "--version" 0 "pitwise $version
" ""

run C --help
if [ "$status" -ne 0 ] || ! head -n 1 "$work/out" | grep -qx 'Usage:' || [ -s "$work/err" ]; then
    echo "FAIL --help: exit status $status"
    failures=$((failures + 1))
else
    echo "ok   --help"
fi

# Bad arguments: status 2, one line on the error stream, nothing on the output.
run C gear 15 60 5500
check "gear, wrong count" 2 "" "pitwise: gear takes EG AG RPM TIRE [NEWTIRE], not 3 arguments
"

run C gear 20 60 5500 33
check "gear, EG out of range" 2 "" "pitwise: EG must be a whole number from 9 to 19, not '20'
"

run C weight 60 sixty 90 90
check "weight, not a number" 2 "" "pitwise: RF must be a whole number from 1 to 999, not 'sixty'
"

run C gear 15 60 5500 33.1
check "gear, tire not in sixteenths" 2 "" "pitwise: TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows them (\"33 1/16\", \"33\"), not '33.1'
"

run C gear 15 60 5500 33 100
check "gear, new tire out of range" 2 "" "pitwise: NEWTIRE must be from 10 to 99 15/16 inches, not '100'
"

run C --decimal-mark e weight 60 60 90 90
check "bad decimal mark" 2 "" "pitwise: --decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or a blank, not 'e'
"

run C wheel 1 2 3 4
check "unknown command" 2 "" "pitwise: unknown command 'wheel' (see pitwise --help)
"

# "--" ends the options, and a bad argument reaches the terminal escaped: no escape sequence, no
# second line.
run C -- gear 15 60 5500 33 33
check "-- before the command" 0 "$start_up" ""

run C gear "$(printf '\033]0;pwned\007')" 60 5500 33
check "an escape sequence as EG" 2 "" "pitwise: EG must be a whole number from 9 to 19, not '\\e]0;pwned\\a'
"

run C weight "$(printf '60\n61')" 60 90 90
check "a newline in LF" 2 "" "pitwise: LF must be a whole number from 1 to 999, not '60\\n61'
"

# The window's own options still start the window: it keeps running until stopped.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 "$program" -platform offscreen \
    >"$work/out" 2>&1
status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL -platform offscreen: the window ended with $status"
    cat "$work/out"
    failures=$((failures + 1))
else
    echo "ok   -platform offscreen starts the window"
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
