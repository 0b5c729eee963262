#!/bin/sh
# After a ctest run in the tree given: prints how many tests were skipped and
# why each was (the reason its GTEST_SKIP gave), from ctest's full log. A
# test that runs with the rest of its suite in one process (tests/CMakeLists.txt)
# is counted by GoogleTest's line for it, as one that runs alone.
#
# report_skips.sh <build dir>
tree=$1
log="$tree/Testing/Temporary/LastTest.log"
names=$(sed -n 's/^\[  SKIPPED \] \([^ ]*\) ([0-9]* ms)$/\1/p' "$log" 2>/dev/null | sort -u)
skipped=$(printf '%s' "$names" | grep -c .)
echo "Skipped tests: ${skipped:-0}"
[ "${skipped:-0}" -gt 0 ] || exit 0
printf '%s\n' "$names" | while read -r name; do
    reason=$(awk -v name="$name" '
        index($0, "[ RUN      ] " name) == 1 && length($0) == length("[ RUN      ] " name) { inside = 1 }
        inside && /: Skipped$/ { getline; print; exit }' "$log")
    echo "  $name: ${reason:-no reason given}"
done
