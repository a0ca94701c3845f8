#!/usr/bin/env bash
# Checks what `make package` built in build-package/: the files that `cmake --install` puts
# under a prefix (into a temporary DESTDIR, at the packaging prefix and at another one), that the
# .deb holds the same files, the desktop file, the AppStream data and lintian's verdict.
#   tools/check-package.sh            the checks above
#   tools/check-package.sh --install  also installs the .deb with apt-get, starts the installed
#                                     program under Xvfb, and removes the package again (root)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-package
expected=packaging/installed-files.txt
deb=$(ls "$build"/velmora_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# The files installed under a prefix, relative to it, against the expected list.
check_install() {
    local prefix=$1 destdir="$root/$2"
    DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
    diff -u "$expected" <(cd "$destdir$prefix" && find . -type f -printf '%P\n' | sort) \
        || fail "cmake --install with prefix $prefix installed other files than $expected"
    [ "$(find "$destdir" -type f | wc -l)" -eq "$(wc -l <"$expected")" ] \
        || fail "cmake --install wrote outside the prefix $prefix"
}
check_install /usr usr
check_install /opt/velmora opt
echo "cmake --install: the $(wc -l <"$expected") expected files, under /usr and under /opt/velmora"

diff -u <(sed 's|^|usr/|' "$expected") \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort) \
    || fail "$deb holds other files than cmake --install installs"
echo "$deb: the same files"

installed="$root/usr/usr/share"
echo "desktop-file-validate:"
output=$(desktop-file-validate "$installed"/applications/*.desktop 2>&1) \
    || fail "desktop-file-validate: $output"
[ -z "$output" ] || fail "desktop-file-validate: $output"
echo "  no error, no warning"

echo "appstreamcli validate:"
appstreamcli validate --no-net --pedantic "$installed"/metainfo/*.metainfo.xml | sed 's/^/  /'

# A search finds Velmora by the same words in the menu and in a software centre, in each language.
desktop_keywords() { # language ("" for the untranslated set)
    local key=Keywords
    [ -z "$1" ] || key="Keywords\[$1\]"
    sed -n "s/^$key=//p" "$installed"/applications/*.desktop | tr ';' '\n' | sed '/^$/d' | sort
}
metainfo_keywords() { # language
    local lang=""
    [ -z "$1" ] || lang=" xml:lang=\"$1\""
    sed -n "s|^ *<keyword$lang>\(.*\)</keyword>\$|\1|p" "$installed"/metainfo/*.metainfo.xml | sort
}
languages=$(sed -n 's/^Keywords\[\(.*\)\]=.*/\1/p' "$installed"/applications/*.desktop | paste -sd " ")
for language in "" $languages; do
    [ -n "$(desktop_keywords "$language")" ] || fail "the desktop file has no keywords${language:+ in $language}"
    diff -u <(desktop_keywords "$language") <(metainfo_keywords "$language") \
        || fail "the desktop file and the AppStream data differ in their keywords${language:+ in $language}"
done
echo "keywords: one set in the desktop file and the AppStream data, in English${languages:+ and $languages}"

# Each language that has keywords has every other text of both files too.
count() { # pattern file
    grep -c -- "$1" "$2" || true
}
desktop=$(ls "$installed"/applications/*.desktop)
metainfo=$(ls "$installed"/metainfo/*.metainfo.xml)
for language in $languages; do
    for key in GenericName Comment; do
        grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop file has no $key[$language]"
    done
    for element in summary p li caption; do
        [ "$(count "<$element xml:lang=\"$language\">" "$metainfo")" -eq "$(count "<$element>" "$metainfo")" ] \
            || fail "the AppStream data has not every <$element> in $language"
    done
done
echo "translations: every text of both files in ${languages:-no language}"

echo "lintian:"
status=0
output=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
output=$(grep -v 'running with root privileges' <<<"$output" || true)
[ -z "$output" ] || echo "$output" | sed 's/^/  /'
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
echo "  no error, no warning"

if [ "${1:-}" = --install ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -o DPkg::Lock::Timeout=300 "./$deb" >/dev/null
    dpkg -L velmora | grep -qx /usr/bin/velmora || fail "apt-get install left no /usr/bin/velmora"
    # Still running after a few seconds on an X server: it started and shows its frame.
    status=0
    xvfb-run -a timeout 5 /usr/bin/velmora || status=$?
    [ "$status" -eq 124 ] || fail "the installed velmora did not keep running under Xvfb ($status)"
    files=$(dpkg -L velmora | while read -r path; do [ -f "$path" ] && echo "$path"; done)
    apt-get remove -y -o DPkg::Lock::Timeout=300 velmora >/dev/null
    for path in $files; do
        [ ! -e "$path" ] || fail "apt-get remove left $path"
    done
    echo "apt-get install, start under Xvfb, apt-get remove: every installed file gone again"
fi
