#!/usr/bin/env bash
# The window's sound as a player hears it: the game in a window on a virtual display, its audio
# written by SDL's disk driver to a file of 16-bit stereo samples at 44.1 kHz, then measured.
# - With the settings as they come, the home screen plays its level band's music, and a tap on
#   its settings button adds the button's sound: the recording after the tap is not silent.
# - With sound and music switched off on the settings screen, the same tap leaves it silent.
# - Once the player's progress has reached the next band of levels, the home screen plays a
#   different track: its spectrum is further from the first band's than a second recording of
#   the first band is.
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

# The settings button's point on the 1080 x 1920 screen (origin bottom-left).
"$puzzle" run --data "$dir/on" >/dev/null 2>&1 || fail "the first session failed"
"$puzzle" screenshot --scene Home --point Canvas/SettingsButton --out "$dir/home.png" >"$dir/points" 2>/dev/null
# In the window's pixels: half size, y down.
read -r wx wy < <(awk '$1 == "point" && $2 == "Canvas/SettingsButton" { printf "%d %d\n", $3 / 2, (1920 - $4) / 2 }' "$dir/points")
[ -n "${wx:-}" ] || fail "no settings button on the home screen"

# Sound and music switched off as a player does it, on the settings screen.
cat >"$dir/off.txt" <<'SCRIPT'
tap Canvas/SettingsButton
wait 2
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
  # Two seconds of 16-bit stereo samples at 44.1 kHz after that.
  await 300 grown "$raw" $((at + 2 * 44100 * 4)) || fail "$name: the sound stopped being written"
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
import cmath, math, os, struct, sys
d = sys.argv[1]

def samples(name, skip_to_tap=False):
    data = open(os.path.join(d, name + ".raw"), "rb").read()
    start = int(open(os.path.join(d, name + ".at")).read()) if skip_to_tap else 0
    start -= start % 4
    part = data[start:]
    part = part[: len(part) - len(part) % 4]
    pairs = struct.unpack("<%dh" % (len(part) // 2), part)
    return [(pairs[i] + pairs[i + 1]) / 2 for i in range(0, len(pairs), 2)]

def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))

def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    tw = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + tw[k] for k in range(n // 2)] + [even[k] - tw[k] for k in range(n // 2)]

def spectrum(x, size=2048, windows=24):
    # The mean magnitude in 32 bands, each window of the whole recording taken alike.
    step = max(size, (len(x) - size) // windows)
    acc = [0.0] * 32
    for s in range(0, len(x) - size, step):
        mags = [abs(c) for c in fft(x[s:s + size])[: size // 2]]
        for b in range(32):
            acc[b] += sum(mags[b * 32:(b + 1) * 32])
    total = sum(acc) or 1
    return [math.log(1e-6 + a / total) for a in acc]

def distance(a, b):
    return math.sqrt(sum((p - q) ** 2 for p, q in zip(a, b)))

ok = True
after_tap = samples("on", True)
print("music and the button's sound: rms %.1f over %.1f s" % (rms(after_tap), len(after_tap) / 44100))
if rms(after_tap) < 100:
    print("no sound while the music and the button's sound play", file=sys.stderr); ok = False
off = samples("off")
peak = max((abs(v) for v in off), default=0)
print("sound and music off: peak %d over %.1f s" % (peak, len(off) / 44100))
if len(off) < 44100 or peak > 0:
    print("sound with sound and music switched off (or too short a recording)", file=sys.stderr); ok = False
first, again, second = (samples(n, True) for n in ("on", "band1", "band2"))
if rms(second) < 100:
    print("no music in the second band", file=sys.stderr); ok = False
same = distance(spectrum(first), spectrum(again))
other = distance(spectrum(first), spectrum(second))
print("spectrum distance: first band twice %.2f, first and second band %.2f" % (same, other))
if not other > 2 * same:
    print("the second band's track does not sound different", file=sys.stderr); ok = False
sys.exit(0 if ok else 1)
PY
