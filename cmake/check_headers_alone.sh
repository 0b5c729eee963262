#!/bin/sh
# Compiles every header of the source folders alone (a unit that includes
# just that header), in parallel, and lists those that do not compile: a
# header includes what it uses, so that every unit compiles on its own and
# not only inside its merged (unity) unit.
#
# check_headers_alone.sh <c++ compiler> <source dir> <build dir> [jobs]
set -u
compiler=$1
source_dir=$2
build_dir=$3
jobs=${4:-$(nproc)}
work=$(mktemp -d "${TMPDIR:-/tmp}/deckwright-headers.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT INT TERM
cd "$source_dir" || exit 2
find common headers installer httpd web_ui -name '*.h' | sort > "$work/headers"
export compiler source_dir build_dir work
xargs -P "$jobs" -I '{}' sh -c '
    if ! echo "#include \"{}\"" | "$compiler" -std=c++17 -fsyntax-only -Wall -Wextra -Werror \
            -DTIXML_USE_STL -I"$source_dir" -I"$build_dir/generated" -x c++ - \
            > "$work/$(echo {} | tr / _).log" 2>&1; then
        echo "{}" >> "$work/failed"
    fi' < "$work/headers"
count=$(wc -l < "$work/headers")
if [ -s "$work/failed" ]; then
    echo "Headers that do not compile alone:"
    sort "$work/failed" | while read -r header; do
        echo "== $header"
        head -n 20 "$work/$(echo "$header" | tr / _).log"
    done
    exit 1
fi
echo "Each of the $count headers compiles alone."
