#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted with .clang-format, then
# builds and runs every test: once in a normal build and once with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer; then runs each of the library's fuzz targets for
# a few seconds in a clang build of the library alone. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

echo "== Formatting =="
./scripts/check-format.sh

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DKV_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== Normal build =="
run_suite build
echo "== Sanitizer build =="
# The sanitizers split their options at spaces and colons; quotes keep the path whole.
export LSAN_OPTIONS="suppressions='$PWD/tests/sanitizer/lsan.supp':print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_suite build-sanitize -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF
echo "== Fuzz targets =="
run_suite build-fuzz-ci -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON -DKV_BUILD_GUI=OFF \
    -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
