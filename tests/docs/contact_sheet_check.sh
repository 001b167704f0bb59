#!/usr/bin/env bash
# docs/contact-sheet.png is what the contact-sheet target draws from the content built now: it
# is drawn again into the build folder and compared under the golden pictures' tolerance.
#   contact_sheet_check.sh PYTHON SOURCE_ROOT ASSETS_DIR IMGDIFF WORK_DIR
set -u
python="$1" root="$2" assets="$3" imgdiff="$4" work="$5"
mkdir -p "$work"
"$python" "$root/tools/assets/contact_sheet.py" --assets "$assets" --out "$work/contact-sheet.png" \
    >/dev/null || exit 1
if ! "$imgdiff" "$root/docs/contact-sheet.png" "$work/contact-sheet.png"; then
    echo "docs/contact-sheet.png is out of date: cmake --build <build dir> --target contact-sheet"
    echo "(the new sheet is $work/contact-sheet.png)"
    exit 1
fi
echo "docs/contact-sheet.png is current"
