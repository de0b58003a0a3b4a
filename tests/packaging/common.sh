# Shared by the packaging checks: failing with a reason, and starting an
# installed quorvel against a headless quorvel-room.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh folder that goes when the script ends.
make_work_folder() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-packaging.XXXXXX")
    trap 'stop_programs; rm -rf "$WORK"' EXIT
}

stop_programs() {
    local pid
    for pid in ${QUORVEL_PID:-} ${ROOM_PID:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    QUORVEL_PID=
    ROOM_PID=
}

# wait_until SECONDS COMMAND...: polls COMMAND every tenth of a second.
wait_until() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

is_running() {
    kill -0 "$1" 2>/dev/null
}

# start_against_room QUORVEL ROOM: starts both as a user with a home of its
# own in $WORK, and returns once quorvel has registered with the room. Leaves
# quorvel running with its home in $USER_HOME.
start_against_room() {
    local quorvel=$1 room=$2
    USER_HOME="$WORK/home"
    mkdir -p "$USER_HOME" "$WORK/tmp"
    local socket="$WORK/room.socket" room_log="$WORK/room.log"
    export HOME="$USER_HOME" XDG_DATA_HOME="$USER_HOME/.local/share" TMPDIR="$WORK/tmp"
    export XDG_CONFIG_HOME="$USER_HOME/.config" XDG_RUNTIME_DIR="$WORK/tmp"
    export QT_QPA_PLATFORM=offscreen WADAPI_SOCKET="$socket"
    unset LD_LIBRARY_PATH
    "$room" --headless --bots 0 --socket "$socket" --transcript "$WORK/transcript" \
        2>"$room_log" &
    ROOM_PID=$!
    wait_until 20 test -S "$socket" || fail "quorvel-room did not open $socket: $(cat "$room_log")"
    "$quorvel" >"$WORK/quorvel.log" 2>&1 &
    QUORVEL_PID=$!
    registered() { grep -q "a plug-in registered" "$room_log" || ! is_running "$QUORVEL_PID"; }
    wait_until 30 registered || fail "$quorvel did not register with the room in 30 s"
    is_running "$QUORVEL_PID" || fail "$quorvel ended at start: $(cat "$WORK/quorvel.log")"
    echo "ok: $quorvel started and registered with quorvel-room"
    # An installed program keeps its files in the user's data folder.
    [ -d "$XDG_DATA_HOME/quorvel" ] || fail "$quorvel did not make its data folder"
}
