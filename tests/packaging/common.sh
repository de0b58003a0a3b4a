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
    for pid in ${QUORVEL_PID:-} ${ROOM_PID:-} ${OWN_ROOM_PID:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    QUORVEL_PID=
    ROOM_PID=
    OWN_ROOM_PID=
}

# package_paths DEB [files]: the package's paths, one a line, names with
# spaces whole; with "files", folders left out.
package_paths() {
    dpkg-deb --contents "$1" | awk -v files="${2:-}" '
        files != "" && $1 ~ /^d/ { next }
        { for (field = 1; field <= 5; field++) sub(/^[^ ]+ +/, "")
          sub(/^\.\//, "/"); print }'
}

# check_starter_kit FOLDER: the kit's files are there, in Windows-1252 with
# CR LF line ends.
check_starter_kit() {
    local kit=$1 file
    [ -f "$kit/Evening Macros.txt" ] && [ -f "$kit/Evening Prizes.txt" ] ||
        fail "the starter kit in $kit lacks its macro or prize file"
    while IFS= read -r -d '' file; do
        [ "$(tr -cd '\n' <"$file" | wc -c)" = "$(grep -c $'\r$' "$file")" ] ||
            fail "$file has lines that do not end in CR LF"
        iconv -f WINDOWS-1252 -t UTF-8 "$file" >/dev/null || fail "$file is not Windows-1252"
    done < <(find "$kit" -type f -print0)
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

# A process that is gone, or a zombie that only waits for its parent.
has_ended() {
    [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]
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

# start_own_room QUORVEL: starts quorvel where no chat client runs, with
# --no-client=room, and returns once it has started quorvel-room on a socket
# of its own; then ends quorvel at once and sees the room go with it.
start_own_room() {
    local quorvel=$1
    local runtime="$WORK/runtime"
    mkdir -m 700 -p "$runtime"
    export XDG_RUNTIME_DIR="$runtime"
    unset WADAPI_SOCKET
    "$quorvel" --no-client=room >"$WORK/own-room.log" 2>&1 &
    QUORVEL_PID=$!
    own_room() { pgrep -P "$QUORVEL_PID" -x quorvel-room; }
    wait_until 30 own_room >/dev/null || fail "$quorvel did not start quorvel-room: $(cat "$WORK/own-room.log")"
    OWN_ROOM_PID=$(own_room)
    wait_until 20 compgen -G "$runtime/quorvel-*.socket" >/dev/null ||
        fail "quorvel-room serves no socket of its own in $runtime"
    kill -KILL "$QUORVEL_PID"
    wait "$QUORVEL_PID" 2>/dev/null || true
    QUORVEL_PID=
    wait_until 10 has_ended "$OWN_ROOM_PID" ||
        fail "quorvel-room outlived the quorvel that started it"
    OWN_ROOM_PID=
    echo "ok: $quorvel started its own rehearsal room, which ended with it"
}
