#!/bin/sh
# SPDX-License-Identifier: MIT
# brevina-convert.exe under Wine against the Linux build on the same lists:
# a plain price list, a CSV list with CRLF line ends, and that list in
# Windows-1250 (read by the code page tables of Windows); standard output
# byte for byte, standard error and the exit status alike.
#
#   compare_under_wine.sh WINDOWS_EXE LINUX_PROGRAM WORK_DIR
#
# Wine needs no display for a console program. Its prefix lives in
# WORK_DIR, so that only the first run pays for creating it (about 30 s).
set -eu
exe=$1
linux=$2
work=$3
mkdir -p "$work"
work=$(cd "$work" && pwd)
export WINEPREFIX="$work/wine-prefix" WINEDEBUG=-all

printf '1\n30,126\n0,15063\n1 000,50 Sk\n-29.90\nabc\n\n1.000\n100' > "$work/plain.txt"
printf 'Tovar;Cena\r\n\xc4\x8cokol\xc3\xa1da;29,90 Sk\r\n"Syr ""Niva""\r\n100 g";45\r\nChlieb;x\r\n' \
    > "$work/list.csv"
iconv -f UTF-8 -t WINDOWS-1250 "$work/list.csv" > "$work/list-1250.csv"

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
wineserver -k 2>/dev/null || true
[ "$failures" = 0 ]
