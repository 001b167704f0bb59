#!/usr/bin/env bash
# The screenshots in docs/screens/ are exactly the pictures that the scripts in scripts/screens/
# shoot, so that scripts/screenshots.sh redraws every one of them: none without a script, no
# shot without its picture, and no picture shot by two scripts.
#   screens_check.sh SOURCE_ROOT
set -u
root="$1"
shot="$(awk '$1 == "shot" { print $2 }' "$root"/scripts/screens/*.txt | sort)"
have="$(cd "$root/docs/screens" && ls -- *.png | sort)"
failed=0
twice="$(printf '%s\n' "$shot" | uniq -d)"
if [ -n "$twice" ]; then
    echo "shot by more than one script in scripts/screens/:"; echo "$twice"; failed=1
fi
unmade="$(comm -13 <(printf '%s\n' "$shot" | uniq) <(printf '%s\n' "$have"))"
if [ -n "$unmade" ]; then
    echo "in docs/screens/ but shot by no script in scripts/screens/:"; echo "$unmade"; failed=1
fi
missing="$(comm -23 <(printf '%s\n' "$shot" | uniq) <(printf '%s\n' "$have"))"
if [ -n "$missing" ]; then
    echo "shot by scripts/screens/ but missing from docs/screens/ (run scripts/screenshots.sh):"
    echo "$missing"; failed=1
fi
[ "$failed" -eq 0 ] && echo "docs/screens: $(printf '%s\n' "$have" | wc -l) pictures, each shot by one script"
exit "$failed"
