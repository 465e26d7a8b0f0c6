#!/usr/bin/env bash
# Proves on a real sound server that the looping alarm keeps sounding. It starts a private
# PulseAudio with a null sink (tests/support/with-sound-server.sh: its own runtime folder, no
# display, no session bus; nothing of the user's session is touched), sounds the alarm there
# through the console's own audio layers (zt-alarm-check: a new incident every 20 s), records
# the sink's monitor with parec and measures the recording with sox: seconds of sound and of
# silence, and the longest silence. A looping alarm leaves no silence longer than the rest
# between two plays of its sound.
#
# With --restart-at the sound server is killed that many seconds into the recording, stays away
# for --away seconds (longer than Qt's one try to reach it again) and is started again; the
# recording goes on once it is back. The alarm must then be heard again within
# --recover-within seconds and keep sounding to the end. Give --incident-every a time longer
# than the run to prove that the alarm comes back by itself, not through the next incident.
#
#     scripts/alarm-silence.sh [--seconds 60] [--max-silence 0.9] [--sound sound_1]
#                              [--incident-every 20] [--restart-at S] [--away 5]
#                              [--recover-within 5]
#                              [--driver build/tools/alarmcheck/zt-alarm-check] [--keep FILE.wav]
#
# Exits 0 when the alarm kept sounding, 1 when it fell silent for too long or never sounded, and
# 77 (a skip for ctest) when PulseAudio, parec or sox are missing or PulseAudio cannot start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z ${ZT_PRIVATE_SOUND_SINK:-} ]]; then
    exec "$root/tests/support/with-sound-server.sh" "$0" "$@"
fi

seconds=60
# The built-in chime rests 0.65 s between two plays; the rest allows for the server's timing.
max_silence=0.9
sound=sound_1
driver="${ZT_BUILD_DIR:-$root/build}/tools/alarmcheck/zt-alarm-check"
keep=""
every=20
restart_at=""
away=5
recover_within=5
while (($#)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --max-silence) max_silence=$2; shift 2 ;;
        --sound) sound=$2; shift 2 ;;
        --driver) driver=$2; shift 2 ;;
        --keep) keep=$2; shift 2 ;;
        --incident-every) every=$2; shift 2 ;;
        --restart-at) restart_at=$2; shift 2 ;;
        --away) away=$2; shift 2 ;;
        --recover-within) recover_within=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
for tool in parec sox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[[ -x $driver ]] || { echo "no driver at $driver: build the tree first" >&2; exit 2; }

work=$(mktemp -d)
driver_pid=""
cleanup() {
    if [[ -n $driver_pid ]]; then
        kill "$driver_pid" 2>/dev/null || true
        wait "$driver_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

run_for=$((seconds + 15))
[[ -n $restart_at ]] && run_for=$((run_for + away + 5))
"$driver" --seconds "$run_for" --sound "$sound" --incident-every "$every" >"$work/driver.log" 2>&1 &
driver_pid=$!
for _ in $(seq 1 150); do
    grep -q "alarm sounding" "$work/driver.log" && break
    kill -0 "$driver_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q "alarm sounding" "$work/driver.log"; then
    echo "FAIL: the alarm did not start"
    sed 's/^/  driver: /' "$work/driver.log"
    exit 1
fi

# Mono at 8 kHz is plenty to tell sound from silence: 16,000 bytes a second, and head ends
# parec when it has the asked length (or parec ends with the server).
raw=(-t raw -r 8000 -e signed -b 16 -c 1)
record() { # seconds file
    { timeout $(($1 + 10)) parec --device="$ZT_PRIVATE_SOUND_SINK.monitor" --format=s16le \
        --rate=8000 --channels=1 --raw 2>>"$work/parec.log" || true; } |
        head -c $(($1 * 16000)) >"$2"
}

# Prints for a recording: its seconds, of sound, of silence, the silence before the first sound
# and the longest silence after it. Each 10 ms window is sound when a sample in it reaches
# -60 dBFS.
measure() {
    sox "${raw[@]}" "$1" -t dat - | awk '
        /^;/ { next }
        {
            value = $2 < 0 ? -$2 : $2
            if (value > peak) peak = value
            if (++n == 80) {
                if (peak >= 0.001) { loud++; heard = 1; quiet = 0 }
                else {
                    hushed++
                    if (!heard) lead++
                    else if (++quiet > most) most = quiet
                }
                n = 0; peak = 0
            }
        }
        END {
            printf "%.2f %.2f %.2f %.2f %.2f\n", (loud + hushed) / 100, loud / 100,
                hushed / 100, (heard ? lead : loud + hushed) / 100, most / 100
        }'
}

# Judges one recording: the lead silence allowed, then the longest silence allowed after it.
verdict=0
judge() { # name file lead-allowed
    local total loud hushed lead most
    read -r total loud hushed lead most < <(measure "$2")
    printf "%s: recorded %.2f s: sound %.2f s, silence %.2f s, silence before the first sound " \
        "$1" "$total" "$loud" "$hushed"
    printf "%.2f s (allowed %.2f s), longest silence after it %.2f s (allowed %.2f s)\n" \
        "$lead" "$3" "$most" "$max_silence"
    awk -v loud="$loud" -v lead="$lead" -v most="$most" -v lead_limit="$3" \
        -v limit="$max_silence" 'BEGIN { exit (loud > 0 && lead <= lead_limit && most <= limit) ? 0 : 1 }' ||
        verdict=1
}

if [[ -z $restart_at ]]; then
    record "$seconds" "$work/alarm.raw"
else
    record "$restart_at" "$work/before.raw"
    echo "The sound server is killed after ${restart_at} s and stays away ${away} s"
    "$ZT_SOUND_SERVER_RESTART" --restart "$away" || { echo "FAIL: the sound server did not come back"; exit 1; }
    record $((seconds > restart_at ? seconds - restart_at : 1)) "$work/after.raw"
fi
state=$(pactl list short sinks | grep "$ZT_PRIVATE_SOUND_SINK" | cut -f5)
echo "The sink while recording: $state"
sed 's/^/  driver: /' "$work/driver.log"

if [[ -z $restart_at ]]; then
    [[ -n $keep ]] && sox "${raw[@]}" "$work/alarm.raw" "$keep"
    echo "sox stat of the recording:"
    sox "${raw[@]}" "$work/alarm.raw" -n stat 2>&1 | sed 's/^/  /'
    judge "the alarm" "$work/alarm.raw" "$max_silence"
else
    [[ -n $keep ]] && cat "$work/before.raw" "$work/after.raw" | sox "${raw[@]}" - "$keep"
    judge "before the restart" "$work/before.raw" "$max_silence"
    judge "after the restart" "$work/after.raw" "$recover_within"
fi
if ((verdict != 0)); then
    echo "FAIL: the looping alarm fell silent"
    exit 1
fi
echo "PASS: the looping alarm kept sounding"
