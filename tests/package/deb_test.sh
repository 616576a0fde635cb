#!/usr/bin/env bash
# Builds the Debian packages from the build directory and inspects them: control fields, the
# files each one holds, the desktop entry (desktop-file-validate), the icons' sizes, and that
# every shared library the programs need resolves on this system, and the installed kvdate
# computes a deal.
# Usage: deb_test.sh CPACK BUILD-DIR VERSION
set -euo pipefail

cpack=$1
build=$2
version=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
app=$work/kvdatecalc_${version}_${arch}.deb
dev=$work/libkelvarn-dev_${version}_${arch}.deb
[[ -f $app && -f $dev ]] || fail "expected $(basename "$app") and $(basename "$dev"), got: $(ls "$work")"
dpkg-deb -I "$app"
dpkg-deb -I "$dev"

field() { dpkg-deb -f "$1" "$2"; }
[[ $(field "$app" Package) == kvdatecalc ]] || fail "wrong package name"
[[ $(field "$app" Version) == "$version" ]] || fail "wrong version"
[[ $(field "$app" Maintainer) == "Kelvarn Software <support@kelvarn.example>" ]] ||
    fail "wrong maintainer"
summary=$(field "$app" Description)
summary=${summary%%$'\n'*}
[[ $summary == "desktop date calculator for money-market and bond dates" ]] ||
    fail "wrong summary: $summary"
depends=$(field "$app" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 \
    qt6-qpa-plugins fonts-liberation xdg-utils libical3; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done
# The date library needs nothing; its file reader loads libical when it reads an iCalendar file.
[[ $(field "$dev" Depends) == libical3 ]] ||
    fail "the library package should need libical3 only: $(field "$dev" Depends)"

# The paths a package holds, one a line (captured first: grep -q may stop reading early).
paths() { dpkg-deb -c "$1" | awk '{ print $6 }'; }
app_paths=$(paths "$app")
dev_paths=$(paths "$dev")
has() {
    grep -qxE "$2" <<<"$1" || fail "no $2 in the package"
}
has "$app_paths" './usr/bin/kvdatecalc'
has "$app_paths" './usr/bin/kvdate'
has "$app_paths" './usr/share/applications/kvdatecalc.desktop'
sizes=(16 48 64 128 256)
for size in "${sizes[@]}"; do
    has "$app_paths" "./usr/share/icons/hicolor/${size}x${size}/apps/kvdatecalc.png"
done
if grep -qE 'include/|\.a$|cmake/' <<<"$app_paths"; then
    fail "the program package holds library files"
fi
has "$dev_paths" './usr/include/kelvarn/kelvarn.h'
has "$dev_paths" './usr/include/kelvarn/business_centres.h'
has "$dev_paths" './usr/include/kelvarn/import/holiday_file.h'
has "$dev_paths" './usr/lib/(.*/)?libkelvarn\.a'
has "$dev_paths" './usr/lib/(.*/)?libkelvarn_import\.a'
has "$dev_paths" './usr/lib/(.*/)?cmake/kelvarn/kelvarnConfig\.cmake'
has "$dev_paths" './usr/lib/(.*/)?cmake/kelvarn/kelvarnConfigVersion\.cmake'
has "$dev_paths" './usr/lib/(.*/)?cmake/kelvarn/kelvarnTargets\.cmake'

root=$work/root
dpkg-deb -x "$app" "$root"
[[ -x $root/usr/bin/kvdatecalc ]] || fail "the program is not executable"
desktop-file-validate "$root/usr/share/applications/kvdatecalc.desktop" ||
    fail "the desktop entry is not valid"
grep -qxF 'Name=KV Date Calculator' "$root/usr/share/applications/kvdatecalc.desktop" ||
    fail "the desktop entry has the wrong name"
for size in "${sizes[@]}"; do
    info=$(file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kvdatecalc.png")
    [[ $info == *"PNG image data, $size x $size,"* ]] || fail "not a $size x $size icon: $info"
done
for program in kvdatecalc kvdate; do
    if ldd "$root/usr/bin/$program" | grep -F 'not found'; then
        fail "$program needs shared libraries that are not found"
    fi
done
deal=$("$root/usr/bin/kvdate" end 2023-06-30 3M --basis ACT/360) ||
    fail "the installed kvdate failed"
[[ $deal == $'2023-09-29\t91\t0.252778' ]] || fail "the installed kvdate computed: $deal"
echo "Debian packages test passed"
