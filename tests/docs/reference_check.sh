#!/usr/bin/env bash
# The reference block of docs/testing.md is exactly what `tinycrew --help` prints (the option
# and script tables the parsers read). With --update the block is rewritten instead.
#   reference_check.sh TINYCREW DOC [--update]
set -u
exe="$1" doc="$2" update="${3:-}"
begin="<!-- tinycrew --help: begin -->"
end="<!-- tinycrew --help: end -->"
help="$("$exe" --help)" || { echo "tinycrew --help failed"; exit 1; }
block="$(printf '%s\n%s\n%s\n%s\n%s' "$begin" '```' "$help" '```' "$end")"
current="$(awk -v b="$begin" -v e="$end" '$0 == b { on = 1 } on { print } $0 == e { on = 0 }' "$doc")"
if [ "$update" = "--update" ]; then
    awk -v b="$begin" -v e="$end" -v block="$block" \
        '$0 == b { print block; skip = 1; next } $0 == e { skip = 0; next } !skip { print }' \
        "$doc" >"$doc.new" && mv "$doc.new" "$doc"
    echo "updated the reference in $doc"
    exit 0
fi
if [ "$current" != "$block" ]; then
    echo "the reference in $doc differs from tinycrew --help:"
    diff <(printf '%s\n' "$current") <(printf '%s\n' "$block")
    echo "(tests/docs/reference_check.sh TINYCREW $doc --update rewrites it)"
    exit 1
fi
echo "the reference in $doc matches tinycrew --help"
