#!/usr/bin/env bash
# A headless run stopped from outside (SIGTERM from a test runner, SIGINT from Ctrl-C) removes
# the fresh data folder it made for itself.
#   signal_test.sh TINYCREW WORKDIR
set -u
exe="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
# A script that would run for a long time.
printf 'wait 100000\n' >"$work/long.txt"
for sig in TERM INT; do
    tmp="$work/tmp-$sig"
    mkdir -p "$tmp"
    TMPDIR="$tmp" "$exe" --headless --script "$work/long.txt" >"$work/$sig.log" 2>&1 &
    game=$!
    for _ in $(seq 100); do
        [ -n "$(ls -A "$tmp")" ] && break
        sleep 0.05
    done
    [ -n "$(ls -A "$tmp")" ] || { echo "no data folder was made under $tmp"; kill -KILL "$game"; exit 1; }
    sleep 0.3
    kill -"$sig" "$game"
    wait "$game"
    rc=$?
    if [ -n "$(ls -A "$tmp")" ]; then
        echo "SIG$sig left behind:"; ls -lR "$tmp"; exit 1
    fi
    echo "SIG$sig: exit code $rc, nothing left behind"
done
