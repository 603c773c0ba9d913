#!/bin/sh
# SPDX-License-Identifier: MIT
# The running program's windows found by their names, as tools that look
# windows up by name find them: `xdotool search --name` finds the main
# window as "Brevina" and, once F1 has shown it, the about window as
# "O programe...", and each window carries its name both in WM_NAME and in
# _NET_WM_NAME. Runs under with_window_manager.sh:
#   with_window_manager.sh window_names.sh BREVINA
set -eu
program=$1

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
    echo "window_names.sh: $*" >&2
    exit 1
}

# The one window of this program named exactly $1, waited for up to ten
# seconds.
find_window() {
    tenths=0
    while :; do
        found=$(xdotool search --all --pid "$pid" --name "^$(echo "$1" | sed 's/\./\\./g')\$" 2>/dev/null || true)
        [ "$(echo "$found" | grep -c .)" -eq 1 ] && break
        [ "$tenths" -lt 100 ] || fail "no single window named \"$1\" (found: $found)"
        sleep 0.1
        tenths=$((tenths + 1))
    done
    echo "$found"
}

# Both names of the window, as xprop prints them.
check_names() {
    window=$1
    title=$2
    xprop -id "$window" WM_NAME | grep -qxF "WM_NAME(STRING) = \"$title\"" ||
        xprop -id "$window" WM_NAME | grep -qxF "WM_NAME(UTF8_STRING) = \"$title\"" ||
        xprop -id "$window" WM_NAME | grep -qxF "WM_NAME(COMPOUND_TEXT) = \"$title\"" ||
        fail "WM_NAME of \"$title\": $(xprop -id "$window" WM_NAME)"
    xprop -id "$window" _NET_WM_NAME | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ||
        fail "_NET_WM_NAME of \"$title\": $(xprop -id "$window" _NET_WM_NAME)"
}

main=$(find_window Brevina)
check_names "$main" Brevina

xdotool windowactivate --sync "$main" key F1
about=$(find_window "O programe...")
check_names "$about" "O programe..."
