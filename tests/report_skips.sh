#!/bin/sh
# After a ctest run in the tree given: prints how many tests were skipped and
# why each was (the reason its GTEST_SKIP gave, from ctest's full log).
#
# report_skips.sh <build dir> <ctest output log>
tree=$1
output=$2
skipped=$(grep -c '(Skipped)' "$output" 2>/dev/null)
echo "Skipped tests: ${skipped:-0}"
[ "${skipped:-0}" -gt 0 ] || exit 0
log="$tree/Testing/Temporary/LastTest.log"
grep '(Skipped)' "$output" | sed 's/^[[:space:]]*[0-9]* - \([^ ]*\).*/\1/' | while read -r name; do
    reason=$(awk -v name="$name" '
        index($0, "[ RUN      ] " name) { inside = 1 }
        inside && /: Skipped$/ { getline; print; exit }' "$log")
    echo "  $name: ${reason:-no reason given}"
done
