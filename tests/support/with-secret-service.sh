#!/usr/bin/env bash
# Runs one test inside a private D-Bus session of its own, so that it never touches the user's
# keyring. "keyring" also starts gnome-keyring there with a fresh, unlocked login keyring;
# "none" leaves the session without any secret service.
set -euo pipefail
mode=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ZT_SECRET_SERVICE="$mode"
# A session bus that can start no service on demand: a secret service is there only when the
# test starts one itself.
cat > "$home/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$home</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
exec dbus-run-session --config-file="$home/session.conf" -- bash -c '
    if [ "$ZT_SECRET_SERVICE" = keyring ]; then
        eval "$(printf "test-password" | gnome-keyring-daemon --unlock --components=secrets)"
        export GNOME_KEYRING_CONTROL
        # The daemon claims its bus name a moment after it returns; a busy machine shows it.
        for _ in $(seq 1 100); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null \
                | grep -q "boolean true" && break
            sleep 0.05
        done
    fi
    exec "$@"' test-runner "$@"
