#!/usr/bin/env bash
# Checks that the package is reproducible: builds the commit checked out here twice, each time
# with `make package` in a fresh clone of its own (other directories, some seconds apart, another
# time zone and umask for the second), and compares the two .deb files byte for byte. Where they
# differ it shows where: the archive's members, the files' list with their times and owners,
# and which files' contents.
#   tools/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git rev-parse HEAD)

build() { # directory
    git clone --quiet --no-local . "$work/$1"
    git -C "$work/$1" checkout --quiet --detach "$commit"
    make -C "$work/$1" package >"$work/$1.log" 2>&1 || {
        cat "$work/$1.log" >&2
        exit 1
    }
}
build first
sleep 2
(umask 0002 && TZ=Pacific/Kiritimati build second-elsewhere)

first=$(ls "$work"/first/build-package/velmora_*.deb)
second=$(ls "$work"/second-elsewhere/build-package/velmora_*.deb)
if cmp -s "$first" "$second"; then
    echo "reproducible: two builds of $(git rev-parse --short HEAD) give the same $(basename "$first")," \
        "$(stat -c %s "$first") bytes, sha256 $(sha256sum "$first" | cut -c1-16)..."
    exit 0
fi

echo "check-reproducible: two builds of one commit differ" >&2
for deb in "$first" "$second"; do
    echo "== $deb" >&2
    ar tv "$deb" >&2
    dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time >&2
    dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time >&2
    mkdir -p "$deb.control" && dpkg-deb -e "$deb" "$deb.control"
done
diff "$first.control/md5sums" "$second.control/md5sums" >&2 || true
exit 1
