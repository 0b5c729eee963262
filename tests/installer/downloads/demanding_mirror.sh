#!/bin/sh
# A copy of a built mirror whose catalogue demands the next version of the
# program, with that version on the mirror: the program's own binary with its
# version text changed, and its digest file. Prints the demanded version.
# Usage: demanding_mirror.sh PROGRAM MIRROR COPY
set -eu
program=$1 mirror=$2 copy=$3
platform=quindarel_installer_Debian_12.0_x86_64
cp -r "$mirror" "$copy"
own=$("$program" --print-version-of-this-binary)
next=$(echo "$own" | awk -F. '{print $1"."$2"."($3+7)}')
mkdir -p "$copy/Vexon_Installer"
python3 - "$program" "$copy/Vexon_Installer/$platform" "$own" "$next" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
old, new = sys.argv[3].encode() + b'\0', sys.argv[4].encode() + b'\0'
assert len(old) == len(new) and data.count(old) == 1
open(sys.argv[2], 'wb').write(data.replace(old, new))
PY
chmod 0755 "$copy/Vexon_Installer/$platform"
md5sum "$copy/Vexon_Installer/$platform" | cut -c1-32 | tr -d '\n' \
    > "$copy/Vexon_Installer/$platform.md5sum"
sed -i "s|<vendors>|<vendors><exact_required_deckwright version=\"$next\"/>|" "$copy/products.inf3"
echo "$next"
