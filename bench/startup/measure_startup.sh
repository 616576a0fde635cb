#!/usr/bin/env bash
# Start-up time (from exec until the window is mapped on the X server) and peak resident memory
# of the calculator, each as a ratio to a minimal Qt Widgets program showing one window of the
# same size with one label in the same font. Runs the programs in its own Xvfb, alternating
# their order from round to round, and prints the medians with the fastest and slowest round
# (smallest and largest memory), the ratios of the medians and PASS/FAIL against the targets:
# start-up and peak memory each within 1.10 times the minimal program's. A third program, the
# calculator's controls alone (kv_controls_window), runs in the middle of every round; its
# ratios are printed as a reference, the part of the calculator's figures that its widgets take.
#
# Usage: measure_startup.sh [--check] [--rounds N] BUILD-DIR
# BUILD-DIR is a Release build with the targets kvdatecalc, kv_minimal_window,
# kv_controls_window and kv_time_to_map; the calculator's window title comes from the build's
# generated files.
# --check makes a missed target end the script with exit code 1; without it the script only
# reports. --rounds sets the number of rounds (default 30).
set -euo pipefail

readonly startup_target=1.10
readonly memory_target=1.10
readonly launch_timeout_seconds=30

usage() {
    echo "usage: measure_startup.sh [--check] [--rounds N] BUILD-DIR" >&2
    exit 2
}

fail() {
    echo "measure_startup: $*" >&2
    exit 1
}

check=false
rounds=30
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
        --check) check=true ;;
        --rounds)
            [[ $# -ge 2 && $2 =~ ^[1-9][0-9]*$ ]] || usage
            rounds=$2
            shift
            ;;
        *) usage ;;
    esac
    shift
done

[[ $# -eq 1 ]] || usage
calculator=$1/app/kvdatecalc
minimal=$1/bench/startup/kv_minimal_window
controls=$1/bench/startup/kv_controls_window
launcher=$1/bench/startup/kv_time_to_map
for program in "$calculator" "$minimal" "$controls" "$launcher"; do
    [[ -x $program ]] || fail "$program is missing or not executable (build it first)"
done
title_file=$1/generated/application_title.txt
[[ -r $title_file ]] || fail "$title_file is missing (configure the build first)"
calculator_title=$(<"$title_file")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not report its display within 10 seconds"

mkdir -m 700 "$work/runtime"
DISPLAY=":$(head -n 1 "$work/display")"
XDG_RUNTIME_DIR=$work/runtime
export DISPLAY XDG_RUNTIME_DIR

# measure NAME TITLE PROGRAM: one launch; appends its figures to NAME.ms and NAME.kib. The
# locale is set for the programs only: this script's own tools stay in the C locale.
measure() {
    local name=$1 title=$2 program=$3 output
    output=$(LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=xcb "$launcher" \
        --timeout "$launch_timeout_seconds" "$title" "$program" 2>>"$work/programs.log") ||
        fail "measuring $program failed; its output:"$'\n'"$(tail -n 20 "$work/programs.log")"
    awk '$1 == "startup_ms" { print $2 }' <<<"$output" >>"$work/$name.ms"
    awk '$1 == "peak_rss_kib" { print $2 }' <<<"$output" >>"$work/$name.kib"
}

calculator_round() { measure calculator "$calculator_title" "$calculator"; }
minimal_round() { measure minimal "Minimal Window" "$minimal"; }
controls_round() { measure controls "Controls Window" "$controls"; }

median() {
    sort -g "$1" | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One unrecorded launch of each warms the page cache and the font cache.
calculator_round
minimal_round
controls_round
rm -f "$work"/*.ms "$work"/*.kib

# Other work on the machine makes the start-up times noisy; the load average tells how much.
echo "Measuring $rounds rounds on display $DISPLAY" \
    "(odd rounds: kvdatecalc, controls, minimal; even rounds: the other way round)," \
    "load average $(cut -d ' ' -f 1 /proc/loadavg) on $(nproc) cores"
for round in $(seq "$rounds"); do
    if ((round % 2 == 1)); then
        calculator_round
        controls_round
        minimal_round
    else
        minimal_round
        controls_round
        calculator_round
    fi
done

calculator_ms=$(median "$work/calculator.ms")
minimal_ms=$(median "$work/minimal.ms")
calculator_kib=$(median "$work/calculator.kib")
minimal_kib=$(median "$work/minimal.kib")
controls_ms=$(median "$work/controls.ms")
controls_kib=$(median "$work/controls.kib")

# range FILE FORMAT: the smallest and the largest figure, as "MIN-MAX".
range() { sort -g "$1" | awk -v f="$2" 'NR == 1 { first = $1 } END { printf f "-" f, first, $1 }'; }

printf '%-12s start-up median %8.1f ms (%s)   peak RSS median %8.0f KiB (%s)\n' \
    kvdatecalc "$calculator_ms" "$(range "$work/calculator.ms" %.1f)" \
    "$calculator_kib" "$(range "$work/calculator.kib" %.0f)" \
    minimal "$minimal_ms" "$(range "$work/minimal.ms" %.1f)" \
    "$minimal_kib" "$(range "$work/minimal.kib" %.0f)" \
    controls "$controls_ms" "$(range "$work/controls.ms" %.1f)" \
    "$controls_kib" "$(range "$work/controls.kib" %.0f)"

missed=0
# verdict WHAT RATIO TARGET: prints one PASS or FAIL line.
verdict() {
    if awk -v r="$2" -v t="$3" 'BEGIN { exit !(r <= t) }'; then
        printf 'PASS %-11s ratio %.3f (target <= %s)\n' "$1" "$2" "$3"
    else
        printf 'FAIL %-11s ratio %.3f (target <= %s)\n' "$1" "$2" "$3"
        missed=1
    fi
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / b }'; }

verdict start-up "$(ratio "$calculator_ms" "$minimal_ms")" "$startup_target"
verdict peak-memory "$(ratio "$calculator_kib" "$minimal_kib")" "$memory_target"
printf 'reference: the controls alone, start-up ratio %.3f, peak-memory ratio %.3f\n' \
    "$(ratio "$controls_ms" "$minimal_ms")" "$(ratio "$controls_kib" "$minimal_kib")"

if [[ $check == true && $missed == 1 ]]; then
    exit 1
fi
