#!/bin/sh
# Two builds of the program that differ in their version: the second is the
# first with its version text changed. A catalogue on a local mirror demands
# the second; the first must fetch it into the cache, check it and restart
# into it. Then a start without a demand switches to the newer cached build,
# and a cached build of the running version is deleted. Runs in a private
# mount namespace with tmpfs over the cache, the log and the sender folders.
set -eu
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/deckwright-selfupgrade-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$0")/../../../examples/mirror" "$work/mirror"
platform=quindarel_installer_Debian_12.0_x86_64
own=$("$program" --print-version-of-this-binary)
next=$(echo "$own" | awk -F. '{print $1"."$2"."($3+7)}')
mkdir -p "$work/mirror/Vexon_Installer"
python3 - "$program" "$work/mirror/Vexon_Installer/$platform" "$own" "$next" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
old, new = sys.argv[3].encode() + b'\0', sys.argv[4].encode() + b'\0'
assert len(old) == len(new) and data.count(old) == 1
open(sys.argv[2], 'wb').write(data.replace(old, new))
PY
chmod 0755 "$work/mirror/Vexon_Installer/$platform"
md5sum "$work/mirror/Vexon_Installer/$platform" | cut -c1-32 | tr -d '\n' \
    > "$work/mirror/Vexon_Installer/$platform.md5sum"
cp "$work/mirror/products.inf3" "$work/plain.inf3"
sed -i "s|<vendors>|<vendors><exact_required_deckwright version=\"$next\"/>|" "$work/mirror/products.inf3"

unshare --mount --ipc sh -eu -c '
    program=$1; work=$2; platform=$3; own=$4; next=$5
    mount --make-rprivate /
    for folder in /var/cache /var/log /usr/local /var/quindarel; do
        mkdir -p "$folder"; mount -t tmpfs tmpfs "$folder"
    done
    cache=/var/cache/quindarel_installer
    fail() { echo "FAILED: $*"; grep -rh "started at\|SelfUpgrade" /var/log || true; exit 1; }

    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the demanded run: $(cat "$work/out")"
    grep -q "vexon" "$work/out" || fail "no listing after the restart"
    [ "$(stat -c %a "$cache/${platform}_$next")" = 500 ] || fail "the cached build is not 0500"
    [ "$(stat -c %a "$cache")" = 700 ] || fail "the cache folder is not private"
    grep -rq "Installer $next (revision" /var/log || fail "the new build did not start"

    cp "$work/plain.inf3" "$work/mirror/products.inf3"
    : > "$work/seen"
    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the start-up switch"
    [ "$(grep -rc "Installer $next (revision" /var/log | awk -F: "{s+=\$NF} END {print s}")" = 2 ] ||
        fail "the newer cached build did not take over at start-up"

    chmod 0775 "$cache"
    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the unsafe cache run"
    [ "$(grep -rc "Installer $next (revision" /var/log | awk -F: "{s+=\$NF} END {print s}")" = 2 ] ||
        fail "a 0775 cache folder was used"
    chmod 0700 "$cache"

    rm "$cache/${platform}_$next"
    cp "$program" "$cache/${platform}_$own"
    chmod 0500 "$cache/${platform}_$own"
    md5sum "$program" | cut -c1-32 | tr -d "\n" > "$cache/${platform}_$own.md5sum"
    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the own-version run"
    [ ! -e "$cache/${platform}_$own" ] || fail "a cached build of the own version stays"
    [ -e "$cache/${platform}_$own.md5sum" ] || fail "its digest file went too"
' sh "$program" "$work" "$platform" "$own" "$next"
echo "self-upgrade between two builds: ok"
