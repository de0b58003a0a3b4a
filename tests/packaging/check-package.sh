#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control
# fields and its files.
#   check-package.sh BUILD_DIR PACKAGE_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"
BUILD=$1 PACKAGES=$2 VERSION=$3
make_work_folder

rm -rf "$PACKAGES"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$PACKAGES" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
DEB="$PACKAGES/quorvel_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || fail "no $DEB: $(ls "$PACKAGES")"

field() { dpkg-deb --field "$DEB" "$1"; }
[ "$(field Package)" = quorvel ] || fail "package name $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "version $(field Version)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6keychain1 \
    libqt6sql6 libqt6charts6; do
    [[ ", $depends" == *", $library (>= "* ]] ||
        fail "Depends lacks a versioned $library: $depends"
done
[[ ", $depends," == *", libqt6sql6-sqlite,"* ]] ||
    fail "Depends lacks the history's SQLite driver libqt6sql6-sqlite: $depends"
! grep -q wadapi <<<"$depends" || fail "Depends names the package's own library: $depends"
grep -q '^ Description: ' <<<"$(dpkg-deb --info "$DEB")" || fail "no description"

package_paths "$DEB" >"$WORK/contents"
KIT=/usr/share/quorvel/starter-kit
for path in /usr/bin/quorvel /usr/bin/quorvel-room /usr/bin/quorvel-irc /usr/bin/quorvel-league \
    /usr/share/applications/org.quorvel.Quorvel.desktop \
    /usr/share/applications/org.quorvel.QuorvelRoom.desktop \
    /usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg \
    /usr/share/icons/hicolor/48x48/apps/org.quorvel.Quorvel.png \
    /usr/share/man/man1/quorvel.1.gz /usr/share/man/man1/quorvel-room.1.gz \
    /usr/share/man/man1/quorvel-irc.1.gz /usr/share/man/man1/quorvel-league.1.gz \
    /usr/share/doc/quorvel/league.md /usr/share/doc/quorvel/copyright "$KIT/Evening Macros.txt" "$KIT/Evening Prizes.txt"; do
    grep -qx "$path" "$WORK/contents" || fail "the package lacks $path"
done
questions=$(grep -c "^$KIT/questions/.*\.txt$" "$WORK/contents" || true)
[ "$questions" -ge 3 ] || fail "the package holds $questions question files of the starter kit"
grep -Eqx '/usr/lib(/[^/]+)?/quorvel/libwadapi\.so' "$WORK/contents" ||
    fail "the package lacks the plug-in library in a quorvel folder under /usr/lib"
outside=$(grep -v '^/usr/' "$WORK/contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# The programs are stripped and carry no path of the machine that built them.
dpkg-deb -x "$DEB" "$WORK/unpacked"
for program in quorvel quorvel-room quorvel-irc quorvel-league; do
    [[ "$(file "$WORK/unpacked/usr/bin/$program")" == *", stripped"* ]] || fail "$program is not stripped"
done
! grep -q "$BUILD" <<<"$(readelf -d "$WORK/unpacked/usr/bin/quorvel")" ||
    fail "quorvel's RUNPATH names the build folder"
check_starter_kit "$WORK/unpacked$KIT"
echo "ok: $DEB holds the programs, the library, the desktop files and the starter kit, with its dependencies"
