#!/usr/bin/env bash
# Builds the Debian packages from the build directory and inspects them: lintian finds no
# errors, control fields, the files each one holds (manual pages, copyright, changelog), the desktop entry (desktop-file-validate), the icons' sizes, and that
# every shared library the programs need resolves on this system, and the installed kvdate
# computes a deal; with the Python module built, that python3-kelvarn holds the package where
# Debian's python3 finds it, needs only what is installed here, and imports and computes.
# Usage: deb_test.sh CPACK BUILD-DIR VERSION HAS-PYTHON-MODULE(1|0)
set -euo pipefail

cpack=$1
build=$2
version=$3
has_python=${4:-0}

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

has "$app_paths" './usr/share/man/man1/kvdate\.1\.gz'
has "$app_paths" './usr/share/man/man1/kvdatecalc\.1\.gz'
for package in "$app" "$dev"; do
    name=$(field "$package" Package)
    has "$(paths "$package")" "./usr/share/doc/$name/copyright"
    has "$(paths "$package")" "./usr/share/doc/$name/changelog\.gz"
done
# Debian's own checks of a package: no errors (warnings and notes are advice).
lint() {
    lintian --fail-on error --tag-display-limit 0 "$1" 2>&1 | grep -v '^running with root' ||
        true
    lintian --fail-on error "$1" >/dev/null 2>&1 || fail "lintian finds errors in $(basename "$1")"
}
lint "$app"
lint "$dev"

root=$work/root
dpkg-deb -x "$app" "$root"
zcat "$root/usr/share/man/man1/kvdate.1.gz" | grep -qF 'kvdate batch' ||
    fail "the manual page of kvdate lacks its commands"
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
if grep -qF dist-packages <<<"$app_paths$dev_paths"; then
    fail "the program or library package holds the Python module"
fi

python_deb=$work/python3-kelvarn_${version}_${arch}.deb
if [[ $has_python != 1 ]]; then
    [[ ! -e $python_deb ]] || fail "a Python package from a build without the module"
    echo "Debian packages test passed (no Python module in this build)"
    exit 0
fi
[[ -f $python_deb ]] || fail "expected $(basename "$python_deb"), got: $(ls "$work")"
dpkg-deb -I "$python_deb"
[[ $(field "$python_deb" Package) == python3-kelvarn ]] || fail "wrong Python package name"
[[ $(field "$python_deb" Version) == "$version" ]] || fail "wrong Python package version"
[[ $(field "$python_deb" Section) == python ]] || fail "wrong Python package section"
python=/usr/bin/python3
python_version=$("$python" -c 'import sys; print("%d.%d" % sys.version_info[:2])')
depends=$(field "$python_deb" Depends)
for package in "python3 (>= $python_version)" "python3 (<< 3.$((${python_version#3.} + 1)))" \
    python3-numpy libical3 libc6 libstdc++6; do
    [[ ", $depends," == *", $package,"* || ", $depends," == *", $package "* ]] ||
        fail "the Python package's Depends lacks $package: $depends"
done
[[ $(field "$python_deb" Recommends) == python3-pandas ]] || fail "wrong Recommends"
# apt installs it with no package beyond what this machine has: each dependency is here.
for package in $(tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | sort -u); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        fail "the Python package needs $package, which is not installed"
done
lint "$python_deb"
python_paths=$(paths "$python_deb")
site=./usr/lib/python3/dist-packages
has "$python_paths" "$site/kelvarn/__init__\.py"
has "$python_paths" "$site/kelvarn/__init__\.pyi"
has "$python_paths" "$site/kelvarn/py\.typed"
has "$python_paths" "$site/kelvarn/_kelvarn\.cpython-.*\.so"
doc=./usr/share/doc/python3-kelvarn
if grep -vE "^(\./|\./usr/|\./usr/lib/|\./usr/lib/python3/|$site/|$site/kelvarn/.*|\./usr/share/|\./usr/share/doc/|$doc/|$doc/(copyright|changelog\.gz))$" <<<"$python_paths"; then
    fail "the Python package holds files outside $site/kelvarn and $doc"
fi
# Byte-compiled when installed, cleaned when removed, as Debian's Python packages are.
control=$work/python-control
dpkg-deb -e "$python_deb" "$control"
grep -qx '    py3compile -p python3-kelvarn' "$control/postinst" || fail "postinst does not compile"
grep -qx '    py3clean -p python3-kelvarn' "$control/prerm" || fail "prerm does not clean"
[[ -x $control/postinst && -x $control/prerm ]] || fail "the maintainer scripts are not executable"
"$python" -c 'import sys; sys.exit("/usr/lib/python3/dist-packages" not in sys.path)' ||
    fail "$python does not read /usr/lib/python3/dist-packages"
python_root=$work/python-root
dpkg-deb -x "$python_deb" "$python_root"
if ldd "$python_root"/usr/lib/python3/dist-packages/kelvarn/_kelvarn.cpython-*.so |
    grep -F 'not found'; then
    fail "the extension needs shared libraries that are not found"
fi
PYTHONPATH=$python_root/usr/lib/python3/dist-packages "$python" -c "
import kelvarn
assert kelvarn.__file__.startswith('$python_root/'), kelvarn.__file__
assert kelvarn.__version__ == '$version', kelvarn.__version__
assert str(kelvarn.end_date('2023-02-08', '3M', calendar='GBLO')) == '2023-05-09'
" || fail "the packaged module does not import or computes a wrong date"
echo "Debian packages test passed"
