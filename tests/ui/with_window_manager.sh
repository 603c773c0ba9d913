#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own, managed by openbox, so
# that a test meets what a desktop's window manager does: frames around the
# windows, minimising, its own keys. The display has two monitors side by
# side, "left" 1280 x 1024 at (0, 0) and "right" 1024 x 600 at (1280, 0).
# With --screen WIDTHxHEIGHT the display is one monitor of that size instead.
# The command runs in a D-Bus session of its own with the accessibility bus
# started, as on a desktop where a screen reader may listen.
#   with_window_manager.sh [--screen WIDTHxHEIGHT] COMMAND [ARGUMENT...]
set -eu

if [ "${1:-}" = --inside-session ]; then
    shift
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    QT_QPA_PLATFORM=xcb exec "$@"
fi
if [ "${1:-}" != --inside-display ]; then
    size=2304x1024
    monitors=two
    if [ "${1:-}" = --screen ]; then
        size=$2
        monitors=one
        shift 2
    fi
    # -noreset keeps the monitors set below when their client disconnects.
    exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$0" --inside-display "$monitors" "$@"
fi
monitors=$2
shift 2

if [ "$monitors" = two ]; then
    xrandr --setmonitor left 1280/339x1024/271+0+0 screen >/dev/null
    xrandr --setmonitor right 1024/271x600/159+1280+0 none >/dev/null
fi

# openbox runs its start-up command once it manages the display.
ready=$(mktemp -d)
openbox --sm-disable --startup "touch $ready/up" 2>"$ready/openbox.log" &
openbox=$!
tenths=0
while [ ! -e "$ready/up" ]; do
    if [ "$tenths" -ge 300 ] || ! kill -0 "$openbox" 2>/dev/null; then
        echo "with_window_manager.sh: openbox did not start" >&2
        cat "$ready/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
    tenths=$((tenths + 1))
done

status=0
dbus-run-session -- "$0" --inside-session "$@" || status=$?
kill "$openbox" 2>/dev/null || true
wait "$openbox" 2>/dev/null || true
rm -rf "$ready"
exit "$status"
