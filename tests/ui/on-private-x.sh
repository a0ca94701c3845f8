#!/usr/bin/env bash
# Runs a command on an X server of its own, which takes the first free display, so that it
# collides with nothing else on the machine, tests run in parallel included:
#   on-private-x.sh COMMAND [ARGUMENTS...]
# The command sees DISPLAY, and the xcb platform for Qt, with no desktop named (so Qt takes its
# generic keys and theme). Where Xvfb or a tool the command names in NEEDS is missing, the test
# is skipped (status 77); in CI (CI=true) that is a failure.
set -u

skip() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1, which CI must have (tools/install-deps.sh tests)" >&2
        exit 1
    fi
    echo "SKIP: $1" >&2
    exit 77
}

for tool in Xvfb ${NEEDS:-}; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display it took to the descriptor it is given, once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
display=$(head -n 1 "$work/display")
if [ -z "$display" ]; then
    cat "$work/server.log" >&2
    echo "FAIL: Xvfb did not start" >&2
    exit 1
fi

env -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u QT_QPA_PLATFORMTHEME \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
