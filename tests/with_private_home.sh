#!/bin/sh
# with_private_home.sh <command> [<argument>...]
#
# Runs the command (a test run) with HOME set to an empty folder of its own,
# so that nothing a test starts on this machine (the program, a pager, a
# browser) writes into the home folder of whoever runs the tests. Afterwards
# the folder must still be empty: anything in it names a test that would
# have written into a real home folder, and the run fails, listing it.
#
# The program finds its own folder (~/.deckwright) through the user database,
# not HOME: when the user's home folder had none before the run, it must have
# none after it either.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/deckwright-test-home-XXXXXX") || exit 2
own=$(getent passwd "$(id -u)" | cut -d: -f6)/.deckwright
had_own=no
[ ! -e "$own" ] || had_own=yes
HOME=$home "$@"
status=$?
if [ "$had_own" = no ] && [ -e "$own" ]; then
    echo "The tests made $own in the user's home folder (removed again):"
    find "$own" | head -20
    rm -rf "$own"
    [ "$status" -ne 0 ] || status=1
fi
left=$(cd "$home" && find . -mindepth 1 | sed 's|^\./|~/|' | sort | head -20)
rm -rf "$home"
if [ -n "$left" ]; then
    echo "The tests wrote into the home folder (a real one would have been changed):"
    echo "$left"
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
