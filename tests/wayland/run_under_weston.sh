#!/bin/sh
# SPDX-License-Identifier: MIT
# run_under_weston.sh [--nested] COMMAND [ARGUMENT...]: runs the command as a
# client of a Wayland desktop of its own, weston with XWayland, and exits
# with the command's status. The command sees the desktop as a program
# started in a Wayland session does: WAYLAND_DISPLAY, DISPLAY (the XWayland
# server), XDG_SESSION_TYPE=wayland and no QT_QPA_PLATFORM.
#
# Weston is headless by default, with no input device. With --nested it runs
# in a window of a virtual X display of its own instead (its x11 backend), so
# that a pointer moved on that display, e.g. by xdotool, is weston's pointer;
# the command finds that display in BREVINA_POINTER_DISPLAY. Weston's output
# then lies at 0, 0 of that display, so that both agree on coordinates.
set -eu

backend=headless-backend.so
if [ "${1:-}" = --nested ]; then
    shift
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" --inside-display "$@"
fi
pointer_display=
if [ "${1:-}" = --inside-display ]; then
    shift
    backend="x11-backend.so --use-pixman"
    pointer_display=$DISPLAY
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/brevina-weston.XXXXXX")
weston_pid=
finish() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 130' INT TERM

chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
socket=brevina-test
# shellcheck disable=SC2086 # the backend's name and its option
weston --backend=$backend --xwayland --socket="$socket" \
    --idle-time=0 --width=1280 --height=1024 --log="$runtime/weston.log" \
    >"$runtime/weston.out" 2>&1 &
weston_pid=$!

# XWayland's display is known once weston reports it; give weston 20 s.
display=
tries=0
while [ -z "$display" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "weston did not start with XWayland:" >&2
        cat "$runtime/weston.log" "$runtime/weston.out" >&2 2>/dev/null || true
        exit 1
    fi
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
    tries=$((tries + 1))
    sleep 0.1
done

status=0
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY="$display" \
    XDG_SESSION_TYPE=wayland BREVINA_POINTER_DISPLAY="$pointer_display" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- weston's log" >&2
    cat "$runtime/weston.log" >&2
fi
exit "$status"
