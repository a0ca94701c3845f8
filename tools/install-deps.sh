#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora need, and only those that are
# missing: a machine that has them all hears nothing from this script.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev        # Qt Widgets and Qt Test
    libgtest-dev        # engine tests
    libbenchmark-dev    # benchmarks
    fonts-liberation2   # metric-compatible stand-in for Arial and MS Sans Serif
)
[ "${1:-}" = clang ] && packages+=(clang) # the second compiler, for `make clang`

missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing missing packages: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
