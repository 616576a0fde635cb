#!/usr/bin/env bash
# Where the real program's windows open in a real X server (Xvfb) of a given size and scale:
# each at its designed place (the calculator at 194,112, the About box centred) when it fits the
# screen there, else moved onto the screen at its full size; a window longer than the screen
# starts at its edge. The About box is opened with a click on the About button.
# Usage: window_placement_test.sh KVDATECALC CLOSE-WINDOW-TOOL WINDOW-FACTS WIDTHxHEIGHT SCALE
set -euo pipefail

if [[ -z ${KV_IN_XVFB:-} ]]; then
    KV_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${4}x24" "$0" "$@"
fi

program=$1
close_window=$2
window_facts=$3
screen_width=${4%x*}
screen_height=${4#*x}
scale=$5

source "$(dirname "$0")/window_test_helpers.sh"

# Left, top, width and height of a window on the screen, in device pixels.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

read_window_facts "$window_facts"

# Along one axis: wholly on the screen, or, when longer than the screen, from its start.
on_screen() {
    local start=$1 length=$2 room=$3
    if ((length <= room)); then ((start >= 0 && start + length <= room)); else ((start == 0)); fi
}

# A window must lie wholly on the screen at its designed size times the scale; where it fits at
# its designed place it must be there.
check_window() {
    local name=$1 window=$2 designed_size=$3 designed_x=$4 designed_y=$5
    local x y w h
    read -r x y w h <<<"$(geometry_of "$window")"
    local want_w=$((${designed_size%x*} * scale)) want_h=$((${designed_size#*x} * scale))
    [[ "${w}x${h}" == "${want_w}x${want_h}" ]] ||
        fail "$name is ${w}x${h}, not ${want_w}x${want_h}: it must be moved, not shrunk"
    on_screen "$x" "$w" "$screen_width" && on_screen "$y" "$h" "$screen_height" ||
        fail "$name at $x,$y (${w}x${h}) lies partly off the ${screen_width}x${screen_height} screen"
    if ((designed_x + want_w <= screen_width && designed_y + want_h <= screen_height)); then
        [[ "$x,$y" == "$designed_x,$designed_y" ]] ||
            fail "$name fits at its designed place $designed_x,$designed_y but opened at $x,$y"
    fi
    echo "$name at $x,$y, ${w}x${h}, on the ${screen_width}x${screen_height} screen"
}

QT_SCALE_FACTOR=$scale ASAN_OPTIONS=verify_asan_link_order=0 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

calculator=$(wait_for_window "${fact[calculator_title]}") || fail "the calculator window did not appear"
[[ -n $calculator ]] || fail "the calculator window did not appear"
check_window "the calculator window" "$calculator" "${fact[calculator_size]}" \
    $((194 * scale)) $((112 * scale))

read -r button_x button_y <<<"${fact[about_button]}"
xdotool mousemove --window "$calculator" $((button_x * scale)) $((button_y * scale)) click 1
about=$(wait_for_window "${fact[about_title]}") || fail "the About box did not appear"
[[ -n $about ]] || fail "the About box did not appear"
about_w=$((${fact[about_size]%x*} * scale))
about_h=$((${fact[about_size]#*x} * scale))
check_window "the About box" "$about" "${fact[about_size]}" \
    $(((screen_width - about_w) / 2)) $(((screen_height - about_h) / 2))

"$close_window" "$calculator" || fail "could not ask the calculator window to close"
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
trap - EXIT
