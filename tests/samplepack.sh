#!/usr/bin/env bash
# Runs scripts/sample-pack into a temporary folder and reads the pack back with glimmerdeck-hdr,
# so that the pack README's first steps open keeps working:
#
#   tests/samplepack.sh SAMPLE-PACK GLIMMERDECK-HDR
#
# Every header is there and readable, no two hold the same settings, the lengths vary, the
# headers that need the window's repairs on load are among them, and a second run makes the
# same bytes.
set -euo pipefail
script=$1
hdr=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

GLIMMERDECK_HDR=$hdr "$script" "$scratch/pack" >/dev/null
shopt -s nullglob
files=("$scratch"/pack/LEVL*.HDR)
check "the pack holds 6 to 10 headers (${#files[@]})" test "${#files[@]}" -ge 6 -a "${#files[@]}" -le 10

# Each file's settings without the line naming it, one digest a file.
for file in "${files[@]}"; do
    "$hdr" show "$file" >"$file.shown" || { echo "FAIL  show ${file##*/} (exit $?)"; failures=$((failures + 1)); }
done
all_shown() { cat "$scratch"/pack/*.shown; }
check "show prints every key of every header" test "$(all_shown | grep -c ' = ')" -eq $((39 * ${#files[@]}))
distinct=$(for file in "${files[@]}"; do tail -n +2 "$file.shown" | md5sum; done | sort -u | wc -l)
check "no two headers hold the same settings" test "$distinct" -eq "${#files[@]}"

sizes=$(stat -c %s "${files[@]}" | sort -un)
check "some are shorter than a header and some longer" \
    bash -c '[[ $(head -n 1 <<<"$1") -lt 616 && $(tail -n 1 <<<"$1") -gt 616 ]]' _ "$sizes"

# grep reads every line, so that cat never writes into a closed pipe under pipefail.
has() { all_shown | grep -E "$1" >/dev/null; }
check "a tribe count of 0" has '^note: tribes is 0,'
check "a tribe count above 4" has '^note: tribes is ([5-9]|[1-9][0-9]+),'
check "an alliance whose two bits differ" has '^note: alliance\.'
check "a landscape past the last scheme" has '^note: landscape is'
check "a tree style of 1 or 2" has '^tree-style = [12]$'

GLIMMERDECK_HDR=$hdr "$script" "$scratch/again" >/dev/null
check "a second run makes the same bytes" diff -r --exclude='*.shown' "$scratch/pack" "$scratch/again"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
