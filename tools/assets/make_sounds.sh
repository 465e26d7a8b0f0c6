#!/usr/bin/env bash
# Writes the console's ten built-in alarm sounds under assets/sounds/: short tones synthesised
# with sox and encoded as mono MP3 with lame. Each sound ends in a short rest, so that it loops
# as a repeated signal without a click at the seam. The results are committed: the build and the
# console need neither tool.
#
#     apt-get install sox lame
#     tools/assets/make_sounds.sh
#
# sox runs in its repeatable mode (-R), so the same tools give the same files.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=44100
segments=()

# tone SECONDS WAVE FREQUENCY[:END_FREQUENCY] [GAIN_DB]: one note, faded in and out over 5 ms.
tone() {
    local file="$work/seg${#segments[@]}.wav"
    sox -R -n -r "$rate" -c 1 -b 16 "$file" synth "$1" "$2" "$3" fade h 0.005 "$1" 0.005 \
        gain "${4:--4}"
    segments+=("$file")
}

# pluck SECONDS FREQUENCY: a plucked string, left to ring out.
pluck() {
    local file="$work/seg${#segments[@]}.wav"
    sox -R -n -r "$rate" -c 1 -b 16 "$file" synth "$1" pluck "$2" fade h 0.002 "$1" 0.3 gain -2
    segments+=("$file")
}

# rest SECONDS: silence.
rest() {
    local file="$work/seg${#segments[@]}.wav"
    sox -R -n -r "$rate" -c 1 -b 16 "$file" trim 0 "$1"
    segments+=("$file")
}

# sound NAME: joins the segments made since the last sound and encodes them.
sound() {
    sox -R "${segments[@]}" "$work/$1.wav"
    lame --quiet --noreplaygain -m m -b 64 "$work/$1.wav" "$out/$1.mp3"
    segments=()
}

# The default: a two-note chime, low then high.
tone 0.15 sine 880; rest 0.05; tone 0.35 sine 1320; rest 0.65
sound notification

# Three short beeps.
for _ in 1 2 3; do tone 0.18 sine 1000; rest 0.12; done; rest 0.5
sound sound_2

# A siren sweeping up and down.
tone 0.9 sine 600:1200; tone 0.9 sine 1200:600; rest 0.2
sound sound_3

# A two-tone hi-lo horn.
for _ in 1 2; do tone 0.45 triangle 587; tone 0.45 triangle 440; done; rest 0.2
sound sound_4

# A fast, high pulse.
for _ in 1 2 3 4 5 6 7 8; do tone 0.07 sine 2000; rest 0.07; done; rest 0.4
sound sound_5

# A low buzzer.
for _ in 1 2; do tone 0.4 square 440 -10; rest 0.2; done; rest 0.3
sound sound_6

# A rising arpeggio.
for note in 523 659 784 1047; do tone 0.14 sine "$note"; rest 0.03; done; rest 0.6
sound sound_7

# A warble between two close notes.
for _ in 1 2 3 4 5 6 7 8; do tone 0.09 sine 950; tone 0.09 sine 750; done; rest 0.3
sound sound_8

# Two falling whoops.
for _ in 1 2; do tone 0.55 sine 1500:500; rest 0.15; done; rest 0.4
sound sound_9

# Two plucked bell notes.
pluck 0.6 660; pluck 0.9 880; rest 0.3
sound sound_10

for file in "$out"/*.mp3; do
    printf '%s %ss\n' "${file#"$root"/}" "$(soxi -D "$file")"
done
