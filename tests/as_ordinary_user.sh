#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test as an ordinary user with the usual umask (022), in a folder of
# its own that the user owns (its working directory, TMPDIR and HOME), so
# that file permissions mean what they mean to a user: root reads and writes
# any file, and a file its owner cannot read would pass under root.
#
#     as_ordinary_user.sh --create-user
#     as_ordinary_user.sh [--reach PATH]... COMMAND [ARGUMENT]...
#
# Run as root, it makes the throw-away system user brevina-test (once; a
# rerun or a run beside another finds it made) and runs COMMAND as that user
# through setpriv, with no supplementary groups; each PATH (a program the
# test starts) and COMMAND must be reachable by that user, or it stops and
# says which. Run as anyone else, it runs COMMAND as that user. The folder
# is removed afterwards; the status is COMMAND's.
set -eu

user=brevina-test

create_user() {
    # useradd fails while another one holds the lock on /etc/passwd.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        id -u "$user" >/dev/null 2>&1 && return 0
        useradd --system --no-create-home --user-group --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$user" 2>/dev/null || sleep 1
    done
    id -u "$user" >/dev/null 2>&1 || { echo "$0: cannot make the user $user" >&2; exit 1; }
}

if [ "${1-}" = --create-user ]; then
    [ "$(id -u)" = 0 ] && create_user
    exit 0
fi

reach=
while [ "${1-}" = --reach ]; do
    reach="$reach $2"
    shift 2
done
[ $# -gt 0 ] || { echo "usage: $0 [--reach PATH]... COMMAND [ARGUMENT]..." >&2; exit 2; }

# The test runs in a folder of its own: a relative name is made absolute.
case $1 in
    /*) ;;
    */*) command=$PWD/$1; shift; set -- "$command" "$@" ;;
esac
folder=$(mktemp -d "${TMPDIR:-/tmp}/brevina-user-test.XXXXXX")
trap 'rm -rf "$folder"' EXIT
umask 022

if [ "$(id -u)" != 0 ]; then
    status=0
    (cd "$folder" && HOME="$folder" TMPDIR="$folder" "$@") || status=$?
    exit "$status"
fi

create_user
chown "$user:$user" "$folder"
as_user() {
    setpriv --reuid="$user" --regid="$user" --clear-groups \
        env HOME="$folder" TMPDIR="$folder" USER="$user" LOGNAME="$user" "$@"
}
for path in "$1" $reach; do
    if ! as_user test -x "$path"; then
        echo "$0: $user cannot run $path: every folder above it must be" \
            "readable and searchable by others (chmod o+rx)" >&2
        exit 1
    fi
done
status=0
(cd "$folder" && as_user "$@") || status=$?
exit "$status"
