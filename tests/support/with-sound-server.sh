#!/usr/bin/env bash
# Runs a command against a private PulseAudio of its own: its own runtime folder, one null sink
# (named in ZT_PRIVATE_SOUND_SINK, and the default one) whose monitor records what is played,
# no display and no session bus, so that nothing of the user's session is touched or heard.
# The server stops with the command. Exits 77 (ctest's skip) when PulseAudio is missing or
# cannot start here.
set -euo pipefail
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in pulseaudio pactl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (packages.txt lists it)"
done
work=$(mktemp -d)
server=""
cleanup() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/run" && chmod 700 "$work/run"
export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
export PULSE_RUNTIME_PATH="$work/run/pulse" PULSE_STATE_PATH="$work/state"
export PULSE_SERVER="unix:$work/native" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
unset DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
export ZT_PRIVATE_SOUND_SINK=zt_null

pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --log-target=stderr \
    --load="module-native-protocol-unix socket=$work/native auth-anonymous=1" \
    --load="module-null-sink sink_name=$ZT_PRIVATE_SOUND_SINK" >"$work/pulseaudio.log" 2>&1 &
server=$!
for _ in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
pactl info >/dev/null 2>&1 ||
    skip "PulseAudio cannot start here: $(grep -m1 '^E:' "$work/pulseaudio.log" || echo no answer)"
pactl set-default-sink "$ZT_PRIVATE_SOUND_SINK"
"$@"
