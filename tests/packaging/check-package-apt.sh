#!/usr/bin/env bash
# Installs the package built by check-package.sh with apt, starts the
# installed quorvel, and removes the package again, leaving nothing behind.
# Needs root; elsewhere it is skipped.
#   check-package-apt.sh PACKAGE_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"
PACKAGES=$1 VERSION=$2
SKIPPED=77

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing the package with apt needs root; the tests run as $(id -un)." \
        "CI runs them as root and does this step."
    exit $SKIPPED
fi
# Test runs of other work trees on this machine take their turns.
exec 9>"/tmp/quorvel-package-apt.lock"
flock -w 240 9 || fail "another test run holds /tmp/quorvel-package-apt.lock"
status() { dpkg-query -W -f='${Status}' quorvel 2>/dev/null || true; }
if [ "$(status)" = "install ok installed" ]; then
    echo "SKIPPED: quorvel is installed on this machine already; this check leaves it alone."
    exit $SKIPPED
fi
DEB=$(realpath "$PACKAGES/quorvel_${VERSION}_$(dpkg --print-architecture).deb")
make_work_folder
APT=(apt-get -o DPkg::Lock::Timeout=300 -y -q)

package_paths "$DEB" files >"$WORK/files"
remove_package() { DEBIAN_FRONTEND=noninteractive "${APT[@]}" remove --purge quorvel >"$WORK/remove.log" 2>&1; }
trap 'stop_programs; remove_package || true; rm -rf "$WORK"' EXIT

DEBIAN_FRONTEND=noninteractive "${APT[@]}" install "$DEB" >"$WORK/install.log" 2>&1 ||
    fail "apt-get install: $(cat "$WORK/install.log")"
[ "$(dpkg-query -W -f='${Version}' quorvel)" = "$VERSION" ] || fail "quorvel $VERSION is not installed"
while read -r file; do
    [ -e "$file" ] || fail "$file is missing after the install"
done <"$WORK/files"

start_against_room /usr/bin/quorvel /usr/bin/quorvel-room
stop_programs
start_own_room /usr/bin/quorvel

remove_package || fail "apt-get remove: $(cat "$WORK/remove.log")"
[[ "$(status)" != *installed* ]] ||
    fail "quorvel is still known to dpkg after the removal"
while read -r file; do
    [ ! -e "$file" ] || fail "$file is left behind after the removal"
done <"$WORK/files"
library_folder=$(dirname "$(grep '/libwadapi\.so$' "$WORK/files")")
[ ! -e "$library_folder" ] || fail "$library_folder is left behind after the removal"
echo "ok: the package installs with apt, quorvel starts, and the removal leaves nothing"
