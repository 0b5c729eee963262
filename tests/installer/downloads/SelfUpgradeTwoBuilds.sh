#!/bin/sh
# Two builds of the program that differ in their version: the second is the
# first with its version text changed. A catalogue on a local mirror demands
# the second; the console wizard and the command line must fetch it into the
# cache, check it and restart into it (the restarted process's image is the
# cached file, and a proxy password given to the first is not on its command
# line). A release's build file demanding it restarts a command-line run too.
# Then a start without a demand switches to the newer cached build, and
# a cached build of the running version is deleted. A build whose digest does
# not match is never run, and a demanded version that is not a version text
# is refused. Runs in a private mount namespace with tmpfs over the cache, the
# log and the sender folders and the user's home folder.
set -eu
# The program's instance lock is /tmp/zdm-installer.lock, the machine's: the
# whole check runs with a /tmp of its own, so that it shares no lock with a
# real installer and leaves nothing behind in /tmp.
if [ -z "${DECKWRIGHT_OWN_TMP:-}" ]; then
    exec unshare --mount sh -eu -c 'mount --make-rprivate /
        mount -t tmpfs -o mode=1777 tmpfs /tmp
        DECKWRIGHT_OWN_TMP=1 exec sh "$0" "$@"' "$0" "$@"
fi
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/deckwright-selfupgrade-XXXXXX")
trap 'rm -rf "$work"' EXIT
sample=$(dirname "$0")/../../../examples/mirror
platform=quindarel_installer_Debian_12.0_x86_64
own=$("$program" --print-version-of-this-binary)
next=$("$(dirname "$0")/demanding_mirror.sh" "$program" "$sample" "$work/mirror")
cp "$sample/products.inf3" "$work/plain.inf3"
python3 - "$work/mirror/vexon/18.0/debian-12-x86_64.build.inf3" "$next" \
    "$work/demanding.build.inf3" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
demand = '<exact_required_deckwright version="%s"/>' % sys.argv[2]
open(sys.argv[3], 'w').write(re.sub(r'(<build\b[^>]*>)', lambda m: m.group(1) + demand, text, count=1))
PY

unshare --mount --ipc sh -eu -c '
    program=$1; work=$2; platform=$3; own=$4; next=$5
    mount --make-rprivate /
    for folder in /var/cache /var/log /usr/local /var/quindarel; do
        mkdir -p "$folder"; mount -t tmpfs tmpfs "$folder"
    done
    # The console wizard keeps its settings in the home folder that the
    # user database names (not $HOME): that one gets a tmpfs too.
    export HOME="$work/home"
    mkdir -p "$HOME"
    mount -t tmpfs -o mode=0700 tmpfs "$(getent passwd "$(id -u)" | cut -d: -f6)"
    cache=/var/cache/quindarel_installer
    fail() { echo "FAILED: $*"; grep -rh "started at\|SelfUpgrade" /var/log || true; exit 1; }

    # The console wizard: the demand is read when the welcome page is left;
    # the restarted wizard then waits for its next answer on the same input.
    mkfifo "$work/answers"
    "$program" --source "$work/mirror/" --proxy-host 127.0.0.1 --proxy-port 9 \
        --proxy-user operator --proxy-password Pr0xy-S3cret < "$work/answers" > "$work/console" 2>&1 &
    wizard=$!
    exec 3> "$work/answers"
    echo f >&3
    waited=0
    until [ "$(readlink "/proc/$wizard/exe" || true)" = "$cache/${platform}_$next" ]; do
        kill -0 "$wizard" 2>/dev/null || fail "the wizard ended: $(cat "$work/console")"
        waited=$((waited + 1)); [ "$waited" -lt 600 ] || fail "the wizard did not restart"
        sleep 0.05
    done
    # Between the switch of its executable and the setting up of its new
    # arguments, an exec shows an empty command line: wait for the words.
    : > "$work/cmdline"
    until [ -s "$work/cmdline" ]; do
        waited=$((waited + 1)); [ "$waited" -lt 1200 ] || fail "no command line after the restart"
        tr "\0" " " < "/proc/$wizard/cmdline" > "$work/cmdline" || true
        [ -s "$work/cmdline" ] || sleep 0.05
    done
    grep -q -- "--set-user-interaction-mode textUI" "$work/cmdline" || fail "no state: $(cat "$work/cmdline")"
    grep -q -- "--proxy-user operator" "$work/cmdline" || fail "no proxy: $(cat "$work/cmdline")"
    ! grep -q "Pr0xy-S3cret" "$work/cmdline" || fail "the password is on the command line"
    exec 3>&-
    wait "$wizard" || true
    rm -f "$cache/${platform}_$next" "$cache/${platform}_$next.md5sum"

    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the demanded run: $(cat "$work/out")"
    grep -q "vexon" "$work/out" || fail "no listing after the restart"
    [ "$(stat -c %a "$cache/${platform}_$next")" = 500 ] || fail "the cached build is not 0500"
    [ "$(stat -c %a "$cache")" = 700 ] || fail "the cache folder is not private"
    grep -rq "Installer $next (revision" /var/log || fail "the new build did not start"

    cp "$work/plain.inf3" "$work/mirror/products.inf3"
    : > "$work/seen"
    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the start-up switch"
    [ "$(grep -rc "Installer $next (revision" /var/log | awk -F: "{s+=\$NF} END {print s}")" = 3 ] ||
        fail "the newer cached build did not take over at start-up"

    chmod 0775 "$cache"
    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the unsafe cache run"
    [ "$(grep -rc "Installer $next (revision" /var/log | awk -F: "{s+=\$NF} END {print s}")" = 3 ] ||
        fail "a 0775 cache folder was used"
    chmod 0700 "$cache"

    rm "$cache/${platform}_$next"
    cp "$program" "$cache/${platform}_$own"
    chmod 0500 "$cache/${platform}_$own"
    md5sum "$program" | cut -c1-32 | tr -d "\n" > "$cache/${platform}_$own.md5sum"
    "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "the own-version run"
    [ ! -e "$cache/${platform}_$own" ] || fail "a cached build of the own version stays"
    [ -e "$cache/${platform}_$own.md5sum" ] || fail "its digest file went too"

    # The build file of the release, read after the catalogue, demands the
    # second build: the command-line run restarts into it, which answers.
    build_file=$work/mirror/vexon/18.0/debian-12-x86_64.build.inf3
    cp "$build_file" "$work/plain.build.inf3"
    cp "$work/demanding.build.inf3" "$build_file"
    grep -q "exact_required_deckwright" "$build_file" || fail "no demand in the build file"
    "$program" --show-installation-types --select-release-latest --source "$work/mirror/" \
        > "$work/out" 2>&1 || fail "the build file demand: $(cat "$work/out")"
    [ "$(grep -rc "Installer $next (revision" /var/log | awk -F: "{s+=\$NF} END {print s}")" = 4 ] ||
        fail "a build file demand did not restart the program: $(cat "$work/out")"
    [ -x "$cache/${platform}_$next" ] || fail "the build file demand fetched nothing"
    cp "$work/plain.build.inf3" "$build_file"
    rm -f "$cache/${platform}_$next" "$cache/${platform}_$next.md5sum"

    # A stand-in build that would leave a mark if anything ran it, served
    # with a digest that is not its own.
    stand_in=$work/mirror/Vexon_Installer/$platform
    printf "#!/bin/sh\ntouch %s/ran\necho 9.9.9\n" "$work" > "$stand_in"
    chmod 0755 "$stand_in"
    printf 0123456789abcdef0123456789abcdef > "$stand_in.md5sum"
    sed "s|<vendors>|<vendors><exact_required_deckwright version=\"9.9.9\"/>|" "$work/plain.inf3" \
        > "$work/mirror/products.inf3"
    ! "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "a mismatched digest passed"
    [ ! -e "$work/ran" ] || fail "a build whose digest does not match was run"
    [ ! -e "$cache/${platform}_9.9.9" ] || fail "a build whose digest does not match stays"
    for bad in "3.0;touch $work/ran" "../x"; do
        sed "s|<vendors>|<vendors><exact_required_deckwright version=\"$bad\"/>|" "$work/plain.inf3" \
            > "$work/mirror/products.inf3"
        ! "$program" list --source "$work/mirror/" > "$work/out" 2>&1 || fail "version $bad passed"
        grep -q "is not a version" "$work/out" || fail "version $bad: $(cat "$work/out")"
        [ ! -e "$work/ran" ] || fail "version $bad ran something"
    done
    [ -z "$(ls "$cache" | grep -v "md5sum")" ] || fail "the refused demands left a build: $(ls "$cache")"
' sh "$program" "$work" "$platform" "$own" "$next"
echo "self-upgrade between two builds: ok"
