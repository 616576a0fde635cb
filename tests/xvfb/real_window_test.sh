#!/usr/bin/env bash
# The real program in a real X server: waits for the calculator window by its title, checks
# its size, opens the About box with a click, saves screenshots of both, closes the calculator
# window while the About box is open, and checks that the program ends with exit code 0.
# Titles, sizes and the About button's place come from WINDOW-FACTS, which reads them from the
# windows as the program builds them.
# Usage: real_window_test.sh KVDATECALC CLOSE-WINDOW-TOOL WINDOW-FACTS SCREENSHOT-DIR
set -euo pipefail

if [[ -z ${KV_IN_XVFB:-} ]]; then
    KV_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

program=$1
close_window=$2
window_facts=$3
screenshots=$4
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

declare -A fact
while read -r key value; do
    fact[$key]=$value
done < <("$window_facts" 2>/dev/null) || fail "could not read the windows' facts"
[[ -n ${fact[about_button]:-} ]] || fail "the windows' facts are incomplete"

# A fixed day, so that the screenshots always show the same dates.
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
LC_ALL=en_GB.UTF-8 LD_PRELOAD=$faketime_lib FAKETIME="@2023-06-30 10:00:00" ASAN_OPTIONS=verify_asan_link_order=0 \
    "$program" &
pid=$!

calculator=$(wait_for_window "${fact[calculator_title]}") || fail "the calculator window did not appear"
[[ -n $calculator ]] || fail "the calculator window did not appear"
size=$(size_of "$calculator")
[[ $size == "${fact[calculator_size]}" ]] || fail "calculator window is $size, not ${fact[calculator_size]}"
sleep 1
import -window "$calculator" "$screenshots/calculator.png"

read -r button_x button_y <<<"${fact[about_button]}"
xdotool mousemove --window "$calculator" "$button_x" "$button_y" click 1
about=$(wait_for_window "${fact[about_title]}") || fail "the About box did not appear"
[[ -n $about ]] || fail "the About box did not appear"
size=$(size_of "$about")
[[ $size == "${fact[about_size]}" ]] || fail "About box is $size, not ${fact[about_size]}"
sleep 1
import -window "$about" "$screenshots/about.png"

"$close_window" "$calculator" || fail "could not ask the calculator window to close"
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$pid" || status=$?
[[ $status == 0 ]] || fail "the program ended with exit code $status"
echo "real window test passed: screenshots in $screenshots"
