#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs, and only those that are missing: a machine
# that has them all hears nothing from this script.
#   tools/install-deps.sh program [tests] [bench] [bench-ui] [bench-orca] [clang] [package] ...
#     program  build and run Velmora: the compiler, CMake, Qt and the fonts the windows use
#     tests    the test suite: GoogleTest (Qt Test comes with Qt), an X server (Xvfb), xdotool
#              and xcb's headers (the X-Resource ones to count the server's clients) for the
#              tests that run on the xcb platform, for the screen reader walk's private desktop
#              a window manager, the accessibility bus, Orca and its speech server, Qt's
#              platform API to record accessibility offscreen, and Qt's GTK platform theme for
#              the legibility test in a desktop's dark theme
#     bench    the benchmarks: Google Benchmark
#     bench-ui the benchmarks, and an X server (Xvfb) for the windows' benchmark
#     bench-orca with tests: dbus-monitor and gdbus, to count what the accessibility bus carries
#     clang    the second compiler
#     package  the Debian package and its checks: the packaging tools and the validators
# Adding a purpose is one more case below.
set -euo pipefail

packages=()
for purpose in "${@:-program}"; do
    case "$purpose" in
    program)
        packages+=(
            cmake g++ make
            qt6-base-dev        # Qt Widgets
            libxcb1-dev pkgconf # the X connection that reads the clipboard off the UI thread
            qt6-wayland         # runs natively in a Wayland session
            qt6-tools-dev       # Qt's Linguist tools for CMake (qt_add_translations)
            qt6-tools-dev-tools
            qt6-l10n-tools      # lupdate and lrelease
            qt6-translations-l10n # Qt's own texts in German and French, built into the program
            fonts-dejavu-core   # fontconfig's sans-serif face, for menus and title bars
            fonts-liberation2   # metric-compatible stand-in for Arial and MS Sans Serif
        )
        ;;
    tests)
        packages+=(
            libgtest-dev xvfb xdotool libxcb1-dev libxcb-res0-dev
            python3 xauth x11-utils openbox dbus-daemon at-spi2-core orca speech-dispatcher
            qt6-base-private-dev # Qt's platform API, to make accessibility active offscreen
            qt6-gtk-platformtheme # the windows measured in GNOME's dark theme as Qt is given it
        )
        ;;
    bench) packages+=(libbenchmark-dev) ;;
    bench-ui) packages+=(libbenchmark-dev xvfb xauth) ;; # xvfb-run, for `make bench-ui`
    bench-orca) packages+=(dbus-bin libglib2.0-bin) ;; # dbus-monitor and gdbus
    clang) packages+=(clang) ;; # the second compiler, for `make clang`
    package)
        packages+=(
            dpkg-dev            # dpkg-shlibdeps, for the package's library dependencies
            desktop-file-utils  # desktop-file-validate
            appstream           # appstreamcli validate
            lintian
            xvfb xauth          # xvfb-run, to start the installed program
        )
        ;;
    *)
        echo "install-deps.sh: unknown purpose '$purpose' (program, tests, bench, bench-ui, bench-orca, clang, package)" >&2
        exit 2
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    # Each once, though several purposes need it.
    [[ " ${missing[*]} " == *" $package "* ]] && continue
    # Installed, not merely known: a removed package leaves its configuration files behind.
    [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    # Without sudo only root can install them: say what to run, in a form that works from any
    # folder, and stop.
    if ! command -v sudo >/dev/null; then
        echo "Missing packages; run this as root (su -), then try again:" \
            "apt-get update && apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo="sudo"
fi
echo "Installing missing packages: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
