#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks what a desktop
# needs there; then starts the installed quorvel against the installed room.
#   check-install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
BUILD=$1
make_work_folder
ROOT="$WORK/root"

DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" ||
    fail "cmake --install: $(cat "$WORK/install.log")"
USR="$ROOT/usr"

for file in bin/quorvel bin/quorvel-room bin/quorvel-irc bin/quorvel-league; do
    [ -x "$USR/$file" ] || fail "$file is not installed as a program"
done
LIBRARY=$(find "$USR/lib" -path '*/quorvel/libwadapi.so' -type f)
[ -n "$LIBRARY" ] || fail "the plug-in library is not in a quorvel folder under usr/lib"

APPS="$USR/share/applications"
ICONS="$USR/share/icons/hicolor"
METAINFO="$USR/share/metainfo/org.quorvel.Quorvel.metainfo.xml"
desktop-file-validate "$APPS"/org.quorvel.Quorvel.desktop "$APPS"/org.quorvel.QuorvelRoom.desktop ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"

# Every entry starts an installed program and names an icon that is there.
for entry in "$APPS"/*.desktop; do
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$USR/bin/$program" ] || fail "$entry starts $program, which is not installed"
    [ -f "$ICONS/scalable/apps/$icon.svg" ] || fail "$entry names the icon $icon, which is missing"
    for size in 16 24 32 48 64 128 256; do
        [[ "$(file "$ICONS/${size}x$size/apps/$icon.png")" == *"$size x $size"* ]] ||
            fail "$icon has no ${size}x$size bitmap"
    done
done
grep -q 'Name=Quorvel Rehearsal Room' "$APPS/org.quorvel.QuorvelRoom.desktop" ||
    fail "the room's menu entry does not read as a rehearsal room"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$METAINFO" ||
    fail "the metainfo names no GPL-3.0-or-later licence"
[ -f "$USR/share/doc/quorvel/league.md" ] || fail "the league's guide is not installed"
grep -q '^License: GPL-3.0-or-later$' "$USR/share/doc/quorvel/copyright" ||
    fail "no machine-readable copyright file names the program's licence"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$METAINFO")
[ -f "$APPS/$launchable" ] || fail "the metainfo launches $launchable, which is not installed"

for page in quorvel quorvel-room quorvel-irc quorvel-league; do
    gzip -t "$USR/share/man/man1/$page.1.gz" || fail "the manual page of $page"
    grep -q "^\.TH ${page^^} 1" <<<"$(zcat "$USR/share/man/man1/$page.1.gz")" ||
        fail "the manual page of $page has no title line"
done

ldd "$USR/bin/quorvel" >"$WORK/ldd.log"
found=$(sed -n 's/.*libwadapi\.so => \([^ ]*\) .*/\1/p' "$WORK/ldd.log")
[ -n "$found" ] && [ "$(realpath "$found")" = "$LIBRARY" ] ||
    fail "the installed quorvel does not find its own plug-in library: $(cat "$WORK/ldd.log")"
! grep -q "not found" "$WORK/ldd.log" || fail "missing libraries: $(cat "$WORK/ldd.log")"
! grep -q "$BUILD" "$WORK/ldd.log" || fail "the installed quorvel still loads from the build folder"

check_starter_kit "$USR/share/quorvel/starter-kit"

start_against_room "$USR/bin/quorvel" "$USR/bin/quorvel-room"
stop_programs
start_own_room "$USR/bin/quorvel"
echo "ok: the install tree is complete"
