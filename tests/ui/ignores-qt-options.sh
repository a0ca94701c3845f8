#!/usr/bin/env bash
# Starts the program with options that Qt itself would act on visibly, on the display in
# DISPLAY (on-private-x.sh gives it one): it must ignore every one of them.
#      Qt would abort, finding no such platform
#   -qwindowtitle Other       the frame's title would read "Other"
#   -qwindowgeometry 200x100  the frame would be 200 pixels wide
#   ignores-qt-options.sh PROGRAM
set -u
program=$1

"$program" -platform nosuchplugin -qwindowtitle Other -qwindowgeometry 200x100+7+9 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

# The frame is the program's one mapped window.
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    wait "$pid"
    echo "FAIL: no window appeared; the program ended with status $?" >&2
    exit 1
fi
title=$(xdotool getwindowname "$window")
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
echo "the frame: \"$title\", $width pixels wide"
status=0
if [ "$title" != "Velmora 2.0 - Kestrane" ]; then
    echo "FAIL: the frame's title is \"$title\"" >&2
    status=1
fi
if [ "$width" = 200 ]; then
    echo "FAIL: the frame took the geometry from the command line" >&2
    status=1
fi
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not keep running" >&2
    status=1
fi
exit $status
