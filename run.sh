#!/usr/bin/env bash
# Installs what is missing, builds, starts the local service double with its demo accounts and a
# demo alarm receiver, and then the console against it. The double stops when the console quits.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${ZT_BUILD_DIR:-$root/build}
port=${ZT_DEMO_PORT:-18443}
receiver_port=${ZT_DEMO_RECEIVER_PORT:-18900}
pki="$build/devserver"

"$root/scripts/ensure-packages.sh"
# The maps draw the double's own tiles; the update check reads the double's release manifest.
tiles="https://127.0.0.1:$port/tiles/{z}/{x}/{y}.png"
ZT_CMAKE_ARGS="-DZT_SERVICE_URL=https://127.0.0.1:$port/ -DZT_TRUSTED_CA_FILE=$pki/ca.pem \
-DZT_MAP_TILE_URL=$tiles -DZT_RELEASE_URL=https://127.0.0.1:$port/" \
    "$root/scripts/build.sh" --target zorvel-travik zt-devserver

mkdir -p "$pki"
# The demo receiver takes what the console forwards; the double registers the demo hubs for it in
# the console's preferences, so that journal entries are forwarded from the first run.
prefs="${XDG_CONFIG_HOME:-$HOME/.config}/Zorvel/zorvel-travik/preferences.json"
# The double keeps its sessions in its state folder, so "Stay signed in" outlives a restart.
"$build/tools/devserver/zt-devserver" --port "$port" --pki-dir "$pki" --state-dir "$pki/state" \
    --receiver-port "$receiver_port" --register-demo-objects "$prefs" &
double=$!
trap 'kill "$double" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
    [[ -s "$pki/ca.pem" ]] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
"$build/src/console/zorvel-travik" "$@"
