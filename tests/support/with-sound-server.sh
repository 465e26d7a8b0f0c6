#!/usr/bin/env bash
# Runs a command against a private PulseAudio of its own: its own runtime folder, one null sink
# (named in ZT_PRIVATE_SOUND_SINK, and the default one) whose monitor records what is played,
# no display and no session bus, so that nothing of the user's session is touched or heard.
# The server stops with the command. Exits 77 (ctest's skip) when PulseAudio is missing or
# cannot start here.
#
# The command may restart the server as a desktop's sound server restarts, by running the path
# in ZT_SOUND_SERVER_RESTART (this script) with the seconds the server stays away:
#     "$ZT_SOUND_SERVER_RESTART" --restart 5
# It returns once the server answers again (exit 1 when it does not come back).
set -euo pipefail
skip() {
    echo "SKIP: $*"
    exit 77
}

# Starts the server of the folder $work in the background and waits until it answers.
start_server() {
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --log-target=stderr \
        --load="module-native-protocol-unix socket=$work/native auth-anonymous=1" \
        --load="module-null-sink sink_name=$ZT_PRIVATE_SOUND_SINK" >>"$work/pulseaudio.log" 2>&1 &
    echo $! >"$work/server.pid"
    for _ in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$(cat "$work/server.pid")" 2>/dev/null || break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || return 1
    pactl set-default-sink "$ZT_PRIVATE_SOUND_SINK"
}

# Ends the server of the folder $work and waits until it is gone.
stop_server() {
    local pid
    pid=$(cat "$work/server.pid" 2>/dev/null) || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$work/server.pid"
}

if [[ ${1:-} == --restart ]]; then
    [[ -n ${ZT_SOUND_SERVER_HOME:-} ]] || { echo "no private sound server to restart" >&2; exit 2; }
    work=$ZT_SOUND_SERVER_HOME
    stop_server
    sleep "${2:-0}"
    start_server
    exit
fi

for tool in pulseaudio pactl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (packages.txt lists it)"
done
work=$(mktemp -d)
cleanup() {
    stop_server
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/run" && chmod 700 "$work/run"
export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
export PULSE_RUNTIME_PATH="$work/run/pulse" PULSE_STATE_PATH="$work/state"
export PULSE_SERVER="unix:$work/native" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
unset DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
export ZT_PRIVATE_SOUND_SINK=zt_null ZT_SOUND_SERVER_HOME="$work"
export ZT_SOUND_SERVER_RESTART
ZT_SOUND_SERVER_RESTART="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"

start_server ||
    skip "PulseAudio cannot start here: $(grep -m1 '^E:' "$work/pulseaudio.log" || echo no answer)"
"$@"
