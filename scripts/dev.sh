#!/usr/bin/env bash
# Installs what is missing, builds, and then runs Quorvel or its tests.
#   scripts/dev.sh run    start the chat room stand-in and Quorvel
#   scripts/dev.sh test   run every test, in the plain build and again under the
#                         address and undefined-behaviour sanitizers (with the
#                         fuzz runs)
#   scripts/dev.sh package  build the Debian package in the build folder
#   scripts/dev.sh irc --server HOST --channel '#name' --nick NICK [options]
#                         start the IRC bridge quorvel-irc and Quorvel
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${QUORVEL_BUILD_DIR:-build}
PACKAGES=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
    fonts-liberation2 clang libclang-rt-14-dev
    librsvg2-bin dpkg-dev file desktop-file-utils appstream ngircd openssl qtkeychain-qt6-dev
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium libpq-dev postgresql
    postgresql-common)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    # The tests start ngircd themselves; the package's own server, open to the
    # network on port 6667, is not wanted.
    if [[ " ${missing[*]} " == *" ngircd "* ]] && command -v systemctl >/dev/null; then
        $sudo systemctl disable --now ngircd.service 2>/dev/null || true
    fi
}

build() {
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD"
}

build_sanitized() {
    cmake -S . -B "$BUILD/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON >/dev/null
    cmake --build "$BUILD/sanitize"
}

run_tests() {
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
    ctest --test-dir "$BUILD/sanitize" --output-on-failure -j "$(nproc)"
}

build_package() {
    (cd "$BUILD" && cpack -G DEB)
}

# Starts a chat client on the plug-in socket, then Quorvel beside it. Without
# WADAPI_SOCKET both use the default socket in a folder of the user's own.
run_with() {
    local private="${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}/wadapi-$(id -u)}"
    local socket="${WADAPI_SOCKET:-$private/wadapi-${USER:-${LOGNAME:-$(id -un)}}}"
    "$BUILD/bin/$1" "${@:2}" &
    local client=$!
    trap "kill $client 2>/dev/null || true" EXIT
    for _ in $(seq 50); do
        [ -S "$socket" ] && break
        kill -0 "$client" 2>/dev/null || { wait "$client"; exit; }
        sleep 0.1
    done
    "$BUILD/bin/quorvel"
}

case "${1:-}" in
run) install_missing && build && run_with quorvel-room ;;
test) install_missing && build && build_sanitized && run_tests ;;
package) install_missing && build && build_package ;;
irc) shift && install_missing && build && run_with quorvel-irc "$@" ;;
*) echo "usage: $0 run|test|package|irc [quorvel-irc options]" >&2; exit 2 ;;
esac
