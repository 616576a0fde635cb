#!/usr/bin/env bash
# The real program as a screen reader meets it: in Xvfb, with a session bus and the
# accessibility bus and registry of its own, reads the accessibility tree of the calculator
# window, opens the About box with a click and reads its tree too; then, in a second run started
# on Wednesday 28 February 2024, types start dates into the window and listens to the status
# line.
# Usage: accessibility_test.sh KVDATECALC CLOSE-WINDOW-TOOL WINDOW-FACTS TREE-READER
set -euo pipefail

if [[ -z ${KV_IN_XVFB:-} ]]; then
    # A session bus of its own, ended with the test; the accessibility bus and its registry
    # are started on it when first asked for.
    KV_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@"
fi

program=$1
close_window=$2
window_facts=$3
tree_reader=$4

source "$(dirname "$0")/window_test_helpers.sh"

# Debian's AT-SPI bindings belong to the system's Python.
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed"

# The facts, read by this script and, from the file, by the tree reader.
facts=$(mktemp)
trap 'rm -f "$facts"' EXIT
"$window_facts" >"$facts" 2>/dev/null || fail "could not read the windows' facts"
read_window_facts cat "$facts"
calculator_title=${fact[calculator_title]}
about_title=${fact[about_title]}
read -r button_x button_y <<<"${fact[about_button]}"

# Qt speaks to screen readers when one asks for it; this test is one.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=verify_asan_link_order=0 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$facts"' EXIT

calculator=$(wait_for_window "$calculator_title") || fail "the calculator window did not appear"
[[ -n $calculator ]] || fail "the calculator window did not appear"
timeout 60 "$python" "$tree_reader" "$facts" calculator || fail "the calculator's tree is wrong"

xdotool mousemove --window "$calculator" "$button_x" "$button_y" click 1
about=$(wait_for_window "$about_title") || fail "the About box did not appear"
[[ -n $about ]] || fail "the About box did not appear"
timeout 60 "$python" "$tree_reader" "$facts" about || fail "the About box's tree is wrong"

"$close_window" "$calculator" || fail "could not ask the calculator window to close"
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"

# Typed dates in the real window, on a fixed day and in English, with no remembered holidays.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$facts" "$XDG_CONFIG_HOME"' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=en_GB.UTF-8 \
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 FAKETIME="@2024-02-28 10:00:00" \
    ASAN_OPTIONS=verify_asan_link_order=0 "$program" &
pid=$!
calculator=$(wait_for_window "$calculator_title") || fail "the calculator window did not appear"
[[ -n $calculator ]] || fail "the calculator window did not appear"
timeout 60 "$python" "$tree_reader" "$facts" calculator || fail "the calculator's tree is wrong"
timeout 90 "$python" "$tree_reader" "$facts" typing "$calculator" || fail "typing the start date failed"
"$close_window" "$calculator" || fail "could not ask the calculator window to close"
timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
echo "accessibility test passed"
