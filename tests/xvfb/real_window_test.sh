#!/usr/bin/env bash
# The real program in a real X server: waits for the calculator window by its title, checks
# its size, opens the About box with a click, saves screenshots of both, chooses London's
# holidays from the context menu, closes the calculator window while the About box is open and
# checks that the program ends with exit code 0; then that the choice is restored in the next
# run, where a tenor typed in the tenor list's field counts and the euro chosen from the menu
# brings its conventions (both read from the copied results), that the euro is restored with
# the start at spot, and that --calendar chooses for its run.
# Titles, sizes and the About button's place come from WINDOW-FACTS, which reads them from the
# windows as the program builds them.
# Usage: real_window_test.sh KVDATECALC CLOSE-WINDOW-TOOL WINDOW-FACTS SCREENSHOT-DIR
#        READ-CLIPBOARD-TOOL
set -euo pipefail

if [[ -z ${KV_IN_XVFB:-} ]]; then
    KV_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

program=$1
close_window=$2
window_facts=$3
screenshots=$4
read_clipboard=$5
mkdir -p "$screenshots"

source "$(dirname "$0")/window_test_helpers.sh"

size_of() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

read_window_facts "$window_facts"

# The program remembers its choice of holidays in the user's configuration folder: one of
# the test's own.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# Starts the program on a fixed day, so that the screenshots always show the same dates.
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
start_program() {
    LC_ALL=en_GB.UTF-8 LD_PRELOAD=$faketime_lib FAKETIME="@2023-06-30 10:00:00" \
        ASAN_OPTIONS=verify_asan_link_order=0 "$program" "$@" &
    pid=$!
}

# Closes the window as a window manager would and checks that the program ends with 0.
close_program() {
    "$close_window" "$1" || fail "could not ask the calculator window to close"
    local status=0
    timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
    wait "$pid" || status=$?
    [[ $status == 0 ]] || fail "the program ended with exit code $status"
}

start_program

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

# London's holidays from the context menu (a right click on the calculator, which opens on the
# first item, the "Holidays" submenu; in it, the second item): the caption names the calendar,
# and the choice outlives the program.
# X11's older title property carries the dash in another encoding, so the pattern takes any.
with_london="${fact[calculator_title]} .+ GBLO"
xdotool mousemove --window "$calculator" "$button_x" "$button_y" click 3
sleep 0.5
xdotool key Right Down Return
wait_for_window "$with_london" >/dev/null || fail "choosing GBLO from the menu did not name it in the caption"
close_program "$calculator"

start_program
calculator=$(wait_for_window "$with_london") || fail "the remembered choice of GBLO was not restored"
[[ -n $calculator ]] || fail "the remembered choice of GBLO was not restored"

# The results as Ctrl+Shift+C copies them, one tab-separated line.
copied_results() {
    xdotool key ctrl+shift+c
    sleep 0.5
    "$read_clipboard" | tr '\t' ' '
}

# 18M typed from Friday 30 June 2023: Monday 30 December 2024, 549 days (29 February 2024 on
# the way), no London holiday near.
read -r field_x field_y <<<"${fact[tenor_field]}"
xdotool mousemove --window "$calculator" "$field_x" "$field_y" click 1
sleep 0.3
xdotool key ctrl+a
xdotool type 18M
xdotool key Tab
sleep 0.3
expected="2023-06-30 Modified Following Actual/365 18M GBLO 2024-12-30 549 1.504110"
copied=$(copied_results) || fail "nothing could be pasted after Ctrl+Shift+C"
[[ $copied == "$expected" ]] || fail "typing 18M gave '$copied', not '$expected'"

# The euro from the menu's second submenu: its TARGET holidays, Actual/360 and spot, two TARGET
# days after Friday 30 June 2023, on Tuesday 4 July. 18M on is Saturday 4 January 2025, moved
# Modified Following to Monday 6 January: 552 days.
with_euro="${fact[calculator_title]} .+ EUR \(EUTA\)"
xdotool mousemove --window "$calculator" "$button_x" "$button_y" click 3
sleep 0.5
xdotool key Down Right Down Return
wait_for_window "$with_euro" >/dev/null || fail "choosing EUR from the menu did not name it in the caption"
expected="2023-07-04 Modified Following Actual/360 18M EUTA 2025-01-06 552 1.533333"
copied=$(copied_results) || fail "nothing could be pasted after Ctrl+Shift+C"
[[ $copied == "$expected" ]] || fail "choosing EUR gave '$copied', not '$expected'"
close_program "$calculator"

# The euro is remembered, and the next run starts at spot again.
start_program
calculator=$(wait_for_window "$with_euro") || fail "the remembered choice of EUR was not restored"
[[ -n $calculator ]] || fail "the remembered choice of EUR was not restored"
expected="2023-07-04 Modified Following Actual/360 1D EUTA 2023-07-05 1 0.002778"
copied=$(copied_results) || fail "nothing could be pasted after Ctrl+Shift+C"
[[ $copied == "$expected" ]] || fail "the restored EUR gave '$copied', not '$expected'"
close_program "$calculator"

# The command line's choice counts for its run.
start_program --calendar usny+JPTO
calculator=$(wait_for_window "${fact[calculator_title]} .+ USNY\\+JPTO") ||
    fail "--calendar usny+JPTO was not taken"
[[ -n $calculator ]] || fail "--calendar usny+JPTO was not taken"
close_program "$calculator"
echo "real window test passed: screenshots in $screenshots"
