#!/usr/bin/env bash
# Golden screenshots: renders every screen of scripts/ headless at one view size and compares
# each picture with the committed one in images/WxH/; --update writes them instead (after a
# deliberate change of art or layout).
#   run.sh TINYCREW IMGDIFF WxH [--update]
#   tests/golden/update.sh refreshes every size.
set -u
exe="$1"
diff="$2"
size="$3"
update="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
golden="$here/images/$size"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir -p "$golden"
failed=0
for script in "$here"/scripts/*.txt; do
    name="$(basename "$script" .txt)"
    seed="$(awk '$1 == "seed" { print $2; exit }' "$script")"
    if ! "$exe" --headless --size "$size" --seed "${seed:-1}" --shots "$out" --script "$script" \
        >"$out/$name.log" 2>&1; then
        echo "$name at $size: the script failed:"; cat "$out/$name.log"; failed=1; continue
    fi
    if [ "$update" = "--update" ]; then
        cp "$out/$name.png" "$golden/$name.png"
        echo "updated $golden/$name.png"
    elif [ ! -f "$golden/$name.png" ]; then
        echo "$name at $size: no golden picture (run tests/golden/update.sh)"; failed=1
    elif ! "$diff" "$golden/$name.png" "$out/$name.png"; then
        mkdir -p "$here/../../build/golden-failures/$size"
        cp "$out/$name.png" "$here/../../build/golden-failures/$size/$name.png"
        echo "$name at $size: differs; the new picture is in build/golden-failures/$size/"
        failed=1
    fi
done
exit $failed
