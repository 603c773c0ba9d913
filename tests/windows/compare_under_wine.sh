#!/bin/sh
# SPDX-License-Identifier: MIT
# brevina-convert.exe under Wine against the Linux build on the same lists:
# a plain price list, a CSV list with CRLF line ends, that list in
# Windows-1250 (read by the code page tables of Windows) and in UTF-16, and
# --output replacing a file; standard output
# byte for byte, standard error and the exit status alike.
#
#   compare_under_wine.sh WINDOWS_EXE LINUX_PROGRAM WORK_DIR
#
# Wine needs no display for a console program. Its prefix lives in
# WORK_DIR, so that only the first run pays for creating it (about 30 s).
set -eu
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
exe=$(absolute "$1")
linux=$(absolute "$2")
work=$3
mkdir -p "$work"
work=$(cd "$work" && pwd)
export WINEPREFIX="$work/wine-prefix" WINEDEBUG=-all
# The Windows program speaks English only (it has no gettext): the Linux one
# is compared in English too, whatever the caller's locale.
export LC_ALL=C.UTF-8 LANGUAGE=

printf '1\n30,126\n0,15063\n1 000,50 Sk\n-29.90\nabc\n\n1.000\n100' > "$work/plain.txt"
printf 'Tovar;Cena\r\n\xc4\x8cokol\xc3\xa1da;29,90 Sk\r\n"Syr ""Niva""\r\n100 g";45\r\nChlieb;x\r\n' \
    > "$work/list.csv"
iconv -f UTF-8 -t WINDOWS-1250 "$work/list.csv" > "$work/list-1250.csv"
printf '\377\376' > "$work/list-utf16.csv"
iconv -f UTF-8 -t UTF-16LE "$work/list.csv" >> "$work/list-utf16.csv"

# The prefix is made once, apart, so that Wine's own messages about it do
# not mix with the program's.
[ -d "$WINEPREFIX" ] || wineboot -i > "$work/wineboot.log" 2>&1

failures=0
# compare NAME INPUT ARGUMENTS...
compare() {
    name=$1
    input=$2
    shift 2
    status=0
    wine "$exe" "$@" < "$input" > "$work/$name.windows.out" 2> "$work/$name.windows.err" || status=$?
    linuxStatus=0
    "$linux" "$@" < "$input" > "$work/$name.linux.out" 2> "$work/$name.linux.err" || linuxStatus=$?
    if ! cmp "$work/$name.windows.out" "$work/$name.linux.out" ||
        ! cmp "$work/$name.windows.err" "$work/$name.linux.err" || [ "$status" != "$linuxStatus" ]; then
        echo "brevina-convert.exe differs on $name (status $status, Linux $linuxStatus)" >&2
        failures=$((failures + 1))
    else
        echo "brevina-convert.exe: $name: the same bytes as on Linux (status $status)"
    fi
}

compare plain "$work/plain.txt"
compare csv "$work/list.csv" --column 2 --header
compare csv-no-unit "$work/list.csv" --column 2 --header --no-unit
compare csv-windows-1250 "$work/list-1250.csv" --column 2 --header --encoding windows-1250
compare csv-utf-16 "$work/list-utf16.csv" --column 2 --header

# --output onto a file that is there: replaced whole, as on Linux.
printf 'old\n' > "$work/replaced.windows.csv"
printf 'old\n' > "$work/replaced.linux.csv"
(cd "$work" && wine "$exe" --column 2 --input list.csv --output replaced.windows.csv 2> /dev/null) || true
(cd "$work" && "$linux" --column 2 --input list.csv --output replaced.linux.csv 2> /dev/null) || true
if cmp "$work/replaced.windows.csv" "$work/replaced.linux.csv" && ! grep -q '^old$' "$work/replaced.windows.csv"; then
    echo "brevina-convert.exe: --output replaced the file with the same bytes as on Linux"
else
    echo "brevina-convert.exe differs with --output" >&2
    failures=$((failures + 1))
fi
wineserver -k 2>/dev/null || true
[ "$failures" = 0 ]
