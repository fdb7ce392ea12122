#!/usr/bin/env bash
# The window's sound as a player hears it: the game in a window on a virtual display, its audio
# written by SDL's disk driver to a file of 16-bit stereo samples at 44.1 kHz, then measured.
# - With the settings as they come, the home screen plays its level band's music, and a tap on
#   its settings button adds the button's sound: the recording after the tap is not silent.
# - With sound and music switched off on the settings screen, the same tap leaves it silent.
# - Once the player's progress has reached the next band of levels, the home screen plays a
#   different track: the loudness of a second recording of the first band follows the first's
#   (the tracks play the same way each time), the second band's does not.
# Usage: window_sound.sh PUZZLE
set -u
puzzle=$1
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
dir=$(mktemp -d)
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

# A first session on each data folder, as a new player's: its home screen asks whether to
# give tutorial hints, over the whole screen, until that is answered. Its window grows in
# before it takes a tap and shrinks away after.
cat >"$dir/first.txt" <<'SCRIPT'
wait 1
tap Canvas/TutorialConsent/Window/NoButton
wait 1
SCRIPT
for data in on off; do
  "$puzzle" run --data "$dir/$data" --input "$dir/first.txt" >"$dir/first-$data.log" 2>&1 ||
    { cat "$dir/first-$data.log" >&2; fail "the first session on $data failed"; }
done

# The settings button's point on the 1080 x 1920 screen (origin bottom-left).
"$puzzle" screenshot --scene Home --point Canvas/SettingsButton --out "$dir/home.png" >"$dir/points" 2>/dev/null
# In the window's pixels: half size, y down.
read -r wx wy < <(awk '$1 == "point" && $2 == "Canvas/SettingsButton" { printf "%d %d\n", $3 / 2, (1920 - $4) / 2 }' "$dir/points")
[ -n "${wx:-}" ] || fail "no settings button on the home screen"

# Sound and music switched off as a player does it, on the settings screen.
cat >"$dir/off.txt" <<'SCRIPT'
tap Canvas/SettingsButton
until Settings 10
tap Canvas/SoundButton
tap Canvas/MusicButton
wait 1
SCRIPT
"$puzzle" run --data "$dir/off" --input "$dir/off.txt" >"$dir/off.log" 2>&1 || { cat "$dir/off.log" >&2; fail "switching the sound off failed"; }

# Progress into the second band (levels 11 to 22): skips bought for the first ten levels,
# then coins for no more, so that the road stops there.
"$puzzle" autoplay --data "$dir/band2" --coins 500 --level-seconds 20 --no-progress >"$dir/band2.log" 2>&1

# Polls `condition` every 0.2 s, at most `tries` times.
await() {
  local tries=$1; shift
  until "$@"; do
    tries=$((tries - 1))
    [ $tries -gt 0 ] || return 1
    sleep 0.2
  done
}
bytes() { stat -c %s "$1" 2>/dev/null || echo 0; }
grown() { [ "$(bytes "$1")" -ge "$2" ]; }
more_scenes() { [ "$(grep -c "^scene " "$1")" -gt "$2" ]; }

# record NAME DATA [tap]: the window on that data folder until its home screen is up, then
# (with tap) a tap on the settings button, then two more seconds of sound; the samples in
# NAME.raw and the byte at which the home screen was up in NAME.at.
record() {
  local name=$1 data=$2 tap=${3:-}
  local out="$dir/$name.log" raw="$dir/$name.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" \
    xvfb-run -a -s "-screen 0 540x960x24" "$puzzle" window --data "$data" --scale 0.5 --capture-dir "$dir/shots" \
    >"$out" 2>&1 &
  game=$!
  await 300 grep -q "^window: " "$out" || { cat "$out" >&2; fail "$name: no window"; }
  local pid
  pid=$(pgrep -P "$game" -x puzzle) || fail "$name: the game is not running"
  # Asked for a picture, the window names its scene: until that is the home screen.
  local seen=0 tries=120
  while :; do
    kill -USR1 "$pid" 2>/dev/null || { cat "$out" >&2; fail "$name: the window closed"; }
    await 100 more_scenes "$out" "$seen" || { cat "$out" >&2; fail "$name: the window took no picture"; }
    seen=$(grep -c "^scene " "$out")
    [ "$(grep "^scene " "$out" | tail -n1)" = "scene Home" ] && break
    tries=$((tries - 1))
    [ $tries -gt 0 ] || { cat "$out" >&2; fail "$name: the home screen did not show"; }
    sleep 0.3
  done
  local at
  at=$(bytes "$raw")
  echo "$at" >"$dir/$name.at"
  if [ -n "$tap" ]; then
    local display
    display=$(tr '\0' '\n' </proc/"$(pgrep -P "$game" -x Xvfb)"/cmdline | grep '^:' | head -n1)
    DISPLAY=$display xdotool mousemove --sync "$wx" "$wy" click 1
  fi
  # Two seconds of 16-bit stereo samples at 44.1 kHz after that, and twelve in all.
  local until=$((at + 2 * 44100 * 4))
  [ $until -ge $((12 * 44100 * 4)) ] || until=$((12 * 44100 * 4))
  await 600 grown "$raw" "$until" || fail "$name: the sound stopped being written"
  kill -TERM "$pid"
  wait "$game"
  game=
}

record on "$dir/on" tap
record off "$dir/off" tap
record band1 "$dir/on"
record band2 "$dir/band2"
grep -h "^audio:" "$dir"/*.log >&2

python3 - "$dir" <<'PY'
import math, os, struct, sys
d = sys.argv[1]

def samples(name, from_home=False):
    data = open(os.path.join(d, name + ".raw"), "rb").read()
    start = int(open(os.path.join(d, name + ".at")).read()) if from_home else 0
    start -= start % 4
    part = data[start:]
    part = part[: len(part) - len(part) % 4]
    p = struct.unpack("<%dh" % (len(part) // 2), part)
    return [(p[i] + p[i + 1]) / 2 for i in range(0, len(p), 2)]

def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))

def envelope(x, step=220):
    # The loudness every 5 ms, from the first sound on.
    first = next((i for i, v in enumerate(x) if abs(v) > 50), len(x))
    x = x[first:]
    return [math.sqrt(sum(v * v for v in x[i:i + step]) / step) for i in range(0, len(x) - step, step)]

def likeness(a, b, lags=800, n=1000):
    # The best correlation of the two loudness curves, one shifted against the other by up
    # to 4 s: the track starts wherever the game had got to when the device opened.
    best = 0
    for lag in range(-lags, lags + 1):
        pa, pb = a[max(0, lag):][:n], b[max(0, -lag):][:n]
        m = min(len(pa), len(pb))
        if m < n // 2:
            continue
        pa, pb = pa[:m], pb[:m]
        ma, mb = sum(pa) / m, sum(pb) / m
        num = sum((p - ma) * (q - mb) for p, q in zip(pa, pb))
        den = math.sqrt(sum((p - ma) ** 2 for p in pa) * sum((q - mb) ** 2 for q in pb)) or 1
        best = max(best, num / den)
    return best

ok = True
after_home = samples("on", True)
print("music and the button's sound: rms %.1f over %.1f s" % (rms(after_home), len(after_home) / 44100))
if rms(after_home) < 100:
    print("no sound while the music and the button's sound play", file=sys.stderr); ok = False
off = samples("off")
peak = max((abs(v) for v in off), default=0)
print("sound and music off: peak %d over %.1f s" % (peak, len(off) / 44100))
if len(off) < 44100 or peak > 0:
    print("sound with sound and music switched off (or too short a recording)", file=sys.stderr); ok = False
first, again, second = (envelope(samples(n)) for n in ("band1", "on", "band2"))
if rms(samples("band2", True)) < 100:
    print("no music in the second band", file=sys.stderr); ok = False
same, other = likeness(first, again), likeness(first, second)
print("likeness to the first band's track: the first band again %.2f, the second band %.2f" % (same, other))
if not (same > 0.6 and other < 0.5):
    print("the second band's track does not sound different from the first's", file=sys.stderr); ok = False
sys.exit(0 if ok else 1)
PY
