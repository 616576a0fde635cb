#!/usr/bin/env bash
# The real program in a real X server: waits for the calculator window by its title, checks
# its size, opens the About box with a click, saves screenshots of both, closes the calculator
# window while the About box is open, and checks that the program ends with exit code 0.
# Usage: real_window_test.sh KVDATECALC CLOSE-WINDOW-TOOL SCREENSHOT-DIR
set -euo pipefail

if [[ -z ${KV_IN_XVFB:-} ]]; then
    KV_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

program=$1
close_window=$2
screenshots=$3
mkdir -p "$screenshots"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

size_of() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

wait_for_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# A fixed day, so that the screenshots always show the same dates.
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
LC_ALL=en_GB.UTF-8 LD_PRELOAD=$faketime_lib FAKETIME="@2023-06-30 10:00:00" ASAN_OPTIONS=verify_asan_link_order=0 \
    "$program" &
pid=$!

calculator=$(wait_for_window "Kelvarn Date Calculator") || fail "the calculator window did not appear"
[[ -n $calculator ]] || fail "the calculator window did not appear"
size=$(size_of "$calculator")
[[ $size == 300x346 ]] || fail "calculator window is $size, not 300x346"
sleep 1
import -window "$calculator" "$screenshots/calculator.png"

# The About button's centre: bottom panel at 184, button at 112,104 and 75 x 25.
xdotool mousemove --window "$calculator" 149 300 click 1
about=$(wait_for_window "About KV Date Calculator") || fail "the About box did not appear"
[[ -n $about ]] || fail "the About box did not appear"
size=$(size_of "$about")
[[ $size == 522x237 ]] || fail "About box is $size, not 522x237"
sleep 1
import -window "$about" "$screenshots/about.png"

"$close_window" "$calculator" || fail "could not ask the calculator window to close"
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "the program ended with exit code $status"
echo "real window test passed: screenshots in $screenshots"
