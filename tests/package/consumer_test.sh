#!/usr/bin/env bash
# Installs the build into a staging prefix, checks that the installed CMake package refers to
# nothing outside that prefix, then configures, builds and runs a consumer program against it.
# Usage: consumer_test.sh CMAKE BUILD-DIR CONSUMER-SOURCE-DIR CXX-COMPILER PROJECT-SOURCE-DIR
set -euo pipefail

cmake=$1
build=$2
consumer=$3
cxx=$4
source=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }

package=$(find "$prefix" -path '*/cmake/kelvarn' -type d)
[[ -n $package ]] || fail "no kelvarn CMake package under $prefix"
[[ -f $prefix/include/kelvarn/kelvarn.h ]] || fail "include/kelvarn/kelvarn.h not installed"
if grep -rlF -e "$build" -e "$source" -e kv_options "$package"; then
    fail "the installed CMake package refers to the build or source tree"
fi

"$cmake" -S "$consumer" -B "$work/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON >"$work/configure.log" ||
    { cat "$work/configure.log"; fail "the consumer did not configure"; }
grep -qxF "kelvarn_DIR:PATH=$package" "$work/build/CMakeCache.txt" ||
    fail "the consumer found kelvarn elsewhere than in $package"
"$cmake" --build "$work/build" || fail "the consumer did not build"
"$work/build/consumer" || fail "the consumer computed a wrong date"
echo "installed library package test passed"
