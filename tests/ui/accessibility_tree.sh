#!/bin/sh
# SPDX-License-Identifier: MIT
# What a screen reader finds of the running program on the accessibility bus
# (AT-SPI over D-Bus), read with dbus-send as a screen reader reads it: the
# main window a frame named "Brevina" whose children all have names, with no
# decoration among them, and the about window a frame with its texts as
# headings and labels. Runs under with_window_manager.sh:
#   with_window_manager.sh accessibility_tree.sh BREVINA
set -eu
program=$1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
    echo "accessibility_tree.sh: $*" >&2
    exit 1
}

address=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/.*string "\(.*\)"/\1/p')
ask() { dbus-send --bus="$address" --print-reply "$@"; }
paths() { grep -o 'object path "[^"]*"' | sed 's/object path "\(.*\)"/\1/'; }
# The program's bus name, once it has registered with the registry.
application=""
tenths=0
while [ -z "$application" ]; do
    [ "$tenths" -lt 100 ] || fail "the program did not appear on the accessibility bus"
    sleep 0.1
    tenths=$((tenths + 1))
    application=$(ask --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -o 'string ":[0-9.]*"' |
        tail -1 | sed 's/string "\(.*\)"/\1/') || true
done
role() { ask --dest="$application" "$1" org.a11y.atspi.Accessible.GetRoleName | sed -n 's/.*string "\(.*\)"/\1/p'; }
name() {
    ask --dest="$application" "$1" org.freedesktop.DBus.Properties.Get \
        string:org.a11y.atspi.Accessible string:Name | sed -n 's/.*string "\(.*\)"/\1/p'
}
children() { ask --dest="$application" "$1" org.a11y.atspi.Accessible.GetChildren | paths; }
# Each window of the program as "role|name", then its children the same way,
# indented.
tree() {
    for window in $(children /org/a11y/atspi/accessible/root); do
        echo "$(role "$window")|$(name "$window")"
        for child in $(children "$window"); do
            echo "  $(role "$child")|$(name "$child")"
        done
    done
}

# Waits up to ten seconds for a window of the tree, named as in `tree`.
wait_for_window() {
    tenths=0
    until tree | grep -qx "frame|$1"; do
        [ "$tenths" -lt 100 ] || fail "$2: $(tree)"
        sleep 0.1
        tenths=$((tenths + 1))
    done
}

wait_for_window 'Brevina' 'no frame named Brevina'
main=$(tree)
echo "$main" | grep -qx '  push button|Zavrieť' || fail "no close button: $main"
echo "$main" | grep -qx '  text|Sk' || fail "no crown field: $main"
echo "$main" | grep -q '^  [^|]*|$' && fail "a child without a name: $main"
echo "$main" | grep -q '^  filler|' && fail "decoration shown: $main"

xdotool key F1
wait_for_window 'O programe...' 'no about window'
both=$(tree)
echo "$both" | grep -q '^  heading|Brevina 1.0 ' || fail "no heading: $both"
echo "$both" | grep -q '^  label|Program prepočítava slovenské koruny' || fail "no introduction: $both"
echo "$both" | grep -qx '  heading|Použitie programu:' || fail "no instructions: $both"
echo "accessibility_tree.sh: both windows as a screen reader finds them"
