#!/bin/sh
# SPDX-License-Identifier: MIT
# The running program's main window dragged by its title strip with a real
# pointer: xdotool presses on the strip, moves the pointer 300 x 150 pixels
# in ten steps and releases it, and the window must have moved on the screen
# by the pointer's travel. Under an X11 window manager (with_window_manager.sh)
# the window moves itself, exactly, and a second drag takes it past the
# screen's edge, where a window manager's own move would stop it. Under
# weston nested in Xvfb
# (run_under_weston.sh --nested) the compositor moves it, and its own
# rounding may take up to 2 pixels; there the pointer belongs to the outer X
# server, BREVINA_POINTER_DISPLAY, while the window is on XWayland's.
#   with_window_manager.sh title_strip_drag.sh BREVINA
#   run_under_weston.sh --nested title_strip_drag.sh BREVINA
#
# Coordinates travel as "X Y" words and are split into them on purpose.
# shellcheck disable=SC2046,SC2086
set -eu
program=$1
pointer_display=${BREVINA_POINTER_DISPLAY:-$DISPLAY}
tolerance=0
[ "$pointer_display" = "$DISPLAY" ] || tolerance=2
travel_x=300
travel_y=150

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
    echo "title_strip_drag.sh: $*" >&2
    exit 1
}
pointer() { DISPLAY=$pointer_display xdotool "$@"; }

# The main window, once mapped; XWayland starts with the first window, which
# takes a while on a busy machine.
tenths=0
until window=$(xdotool search --onlyvisible --pid "$pid" --name '^Brevina$' 2>/dev/null | head -1) &&
    [ -n "$window" ]; do
    [ "$tenths" -lt 300 ] || fail "the main window did not map"
    sleep 0.1
    tenths=$((tenths + 1))
done
sleep 0.5 # until the window manager has placed it

# The window's top left corner as its X server has it now, frame or not.
place() {
    xwininfo -id "$window" | sed -n 's/.*Absolute upper-left [XY]: *\(-\{0,1\}[0-9]*\).*/\1/p' | tr '\n' ' '
}

# Where the window's X server sees the pointer, as "X Y", and whether over
# the window (a window manager's frame, if any, around it).
seen() {
    set -- $(place) $(xwininfo -id "$window" | sed -n 's/.*\(Width\|Height\): *\([0-9]*\).*/\2/p')
    eval "$(xdotool getmouselocation --shell)"
    # shellcheck disable=SC2153 # set by the eval
    [ "$X" -ge "$1" ] && [ "$X" -lt $(($1 + $3)) ] && [ "$Y" -ge "$2" ] && [ "$Y" -lt $(($2 + $4)) ] &&
        echo "$X $Y"
}

# How far the pointer's screen shows the window from where its X server has
# it, as "DX DY": nothing under an X11 window manager, but a nested compositor
# may show an XWayland window elsewhere than XWayland's coordinates say (the
# margin of its frame, or a place of its own). Found by moving the pointer,
# first over where the window should be and then over the whole screen,
# until the window has it and follows a nudge of it exactly: XWayland hears
# of the pointer only over its windows, and keeps the last place it heard of
# while the pointer is elsewhere.
offset() {
    set -- $(place)
    candidates="$(($1 + 40)),$(($2 + 10)) $(($1 + 60)),$(($2 + 30)) $(($1 + 80)),$(($2 + 50))"
    for y in $(seq 10 40 1010); do
        for x in $(seq 10 120 1270); do candidates="$candidates $x,$y"; done
    done
    for point in $candidates; do
        x=${point%,*}
        y=${point#*,}
        pointer mousemove "$x" "$y"
        sleep 0.03
        first=$(seen) || continue
        pointer mousemove $((x + 5)) $((y + 3))
        sleep 0.03
        second=$(seen) || continue
        set -- $first $second
        if [ $(($3 - $1)) -eq 5 ] && [ $(($4 - $2)) -eq 3 ]; then
            echo "$((x - $1)) $((y - $2))"
            return 0
        fi
    done
    return 1
}

# The window's top left corner on the pointer's screen, as "X Y".
on_screen() {
    shift_by=$(offset) || fail "the pointer never came over the window"
    set -- $(place) $shift_by
    echo "$(($1 + $3)) $(($2 + $4))"
}

# Drags the window by its title strip by $1, $2 and checks where it went.
drag() {
    travel_x=$1
    travel_y=$2
    start=$(on_screen)
    set -- $start
    press_x=$(($1 + 40))
    press_y=$(($2 + 10))
    pointer mousemove "$press_x" "$press_y"
    sleep 0.2
    pointer mousedown 1
    # The compositor takes the move over once it has read the window's request.
    sleep 0.3
    for step in 1 2 3 4 5 6 7 8 9 10; do
        pointer mousemove $((press_x + travel_x * step / 10)) $((press_y + travel_y * step / 10))
        sleep 0.02
    done
    pointer mouseup 1
    sleep 0.5

    end=$(on_screen)
    set -- $start $end
    moved_x=$(($3 - $1))
    moved_y=$(($4 - $2))
    off_x=$((moved_x - travel_x))
    off_y=$((moved_y - travel_y))
    [ "${off_x#-}" -le "$tolerance" ] && [ "${off_y#-}" -le "$tolerance" ] ||
        fail "the window moved by $moved_x, $moved_y for a pointer travel of $travel_x, $travel_y (from $start to $end)"
    echo "title_strip_drag.sh: moved by $moved_x, $moved_y"
}

drag "$travel_x" "$travel_y"
# Under an X11 window manager the window moves itself, with no snapping and
# no keeping on the screen: 10 pixels past the screen's left edge, where a
# window manager's own move (openbox's) would hold it at the edge.
if [ "$tolerance" -eq 0 ]; then
    set -- $(on_screen)
    drag $((-10 - $1)) 0
fi
