# What the real-window tests share; sourced by each of them.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The id of the visible window whose whole title matches the pattern, within 30 seconds.
wait_for_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Fills the associative array `fact` from the "key value" lines that a command prints: the
# facts tool, which reads them from the windows (calculator_title, calculator_size,
# about_button, about_title, about_size, ...), or `cat` of a file it wrote.
read_window_facts() {
    local key value
    declare -gA fact
    while read -r key value; do
        fact[$key]=$value
    done < <("$@" 2>/dev/null)
    [[ -n ${fact[about_button]:-} ]] || fail "could not read the windows' facts"
}
