#!/bin/sh
# with_private_home.sh <command> [<argument>...]
#
# Runs the command (a test run) with HOME set to an empty folder of its own,
# so that nothing a test starts on this machine (the program, a pager, a
# browser) writes into the home folder of whoever runs the tests. Afterwards
# the folder must still be empty: anything in it names a test that would
# have written into a real home folder, and the run fails, listing it.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/deckwright-test-home-XXXXXX") || exit 2
HOME=$home "$@"
status=$?
left=$(cd "$home" && find . -mindepth 1 | sed 's|^\./|~/|' | sort | head -20)
rm -rf "$home"
if [ -n "$left" ]; then
    echo "The tests wrote into the home folder (a real one would have been changed):"
    echo "$left"
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
