#!/usr/bin/env bash
# Installs the build into a staging prefix, checks that the installed CMake package refers to
# nothing outside that prefix, then configures, builds and runs a consumer program against it;
# with the Python module built, checks that it is installed where Debian's python3 looks under
# that prefix and imports from there.
# Usage: consumer_test.sh CMAKE BUILD-DIR CONSUMER-SOURCE-DIR CXX-COMPILER PROJECT-SOURCE-DIR
#        HAS-PYTHON-MODULE(1|0)
set -euo pipefail

cmake=$1
build=$2
consumer=$3
cxx=$4
source=$5
has_python=${6:-0}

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

if [[ $has_python == 1 ]]; then
    # Under any prefix but /usr the module goes to lib/python3.X/dist-packages, as Debian's
    # python3 reads /usr/local's; /usr itself is the Debian package's (deb_test.sh).
    python=/usr/bin/python3
    version=$("$python" -c 'import sys; print("%d.%d" % sys.version_info[:2])')
    site=$prefix/lib/python$version/dist-packages
    for file in __init__.py __init__.pyi py.typed; do
        [[ -f $site/kelvarn/$file ]] || fail "kelvarn/$file not installed in $site"
    done
    compgen -G "$site/kelvarn/_kelvarn.cpython-*.so" >/dev/null || fail "no extension in $site"
    [[ $(find "$prefix" -name '_kelvarn*.so' | wc -l) == 1 ]] || fail "the extension twice"
    PYTHONPATH=$site "$python" -c "
import kelvarn
assert kelvarn.__file__.startswith('$site/'), kelvarn.__file__
assert str(kelvarn.end_date('2023-06-30', '3M')) == '2023-09-29'
" || fail "the installed module does not import or computes a wrong date"
fi
echo "installed library package test passed"
