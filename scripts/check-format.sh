#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it with the
# checked-in .clang-format, and prints the command that formats those files.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done

if ((${#unformatted[@]} > 0)); then
    echo "These files are not formatted with .clang-format:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    echo "Format them with:" >&2
    echo "  clang-format -i ${unformatted[*]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
