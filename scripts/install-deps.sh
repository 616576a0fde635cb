#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and nothing when all
# of them are already there. Non-interactive; safe to run any number of times.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang libclang-rt-14-dev clang-format llvm
    libgtest-dev libgmock-dev libbenchmark-dev libical-dev libcli11-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
    fonts-liberation fonts-dejavu-core
    xdg-utils xvfb xauth x11-utils xdotool libfaketime imagemagick libx11-dev
    dpkg-dev file desktop-file-utils
    at-spi2-core python3-pyatspi dbus-daemon
    pybind11-dev python3-dev python3-numpy python3-pandas python3-dask python3-distributed
    python3-pytest
    help2man lintian
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if ((EUID != 0)); then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
