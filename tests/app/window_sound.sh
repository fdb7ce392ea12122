#!/usr/bin/env bash
# The window's sound as a player hears it: the game in a window on a virtual display, its audio
# written by SDL's disk driver to a file of 16-bit stereo samples at 44.1 kHz, then measured.
# - With the settings as they come, the home screen plays its level band's music, and a tap on
#   its settings button adds the button's sound: the recording after the tap is not silent.
# - With sound and music switched off on the settings screen, the same tap leaves it silent.
# - Once the player's progress has reached the next band of levels, the home screen plays a
#   different track: the loudness of a second recording of the first band follows the first's
#   (the tracks play the same way each time), the second band's does not.
# - A new player wins Level1 by mouse and takes the daily reward with "Claim x50": its shower of
#   coin sounds over the music is heard, and no sample of it is at full scale (many coin sounds
#   at once once summed past it and clipped).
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
for data in on off coins; do
  "$puzzle" run --data "$dir/$data" --input "$dir/first.txt" >"$dir/first-$data.log" 2>&1 ||
    { cat "$dir/first-$data.log" >&2; fail "the first session on $data failed"; }
done

# OBJECT's point in the window's pixels (half size, y down) from the last "point OBJECT X Y"
# line of FILE, where X Y are on the 1080 x 1920 screen with the origin at the bottom-left.
window_point() {
  awk -v o="$1" '$1 == "point" && $2 == o && $3 != "none" { x = $3; y = $4 } END { if (x != "") printf "%d %d\n", x / 2, (1920 - y) / 2 }' "$2"
}
"$puzzle" screenshot --scene Home --point Canvas/SettingsButton --point Canvas/TapToStart --out "$dir/home.png" >"$dir/points" 2>/dev/null
read -r wx wy < <(window_point Canvas/SettingsButton "$dir/points")
[ -n "${wx:-}" ] || fail "no settings button on the home screen"
read -r px py < <(window_point Canvas/TapToStart "$dir/points")
[ -n "${px:-}" ] || fail "no play button on the home screen"
# Level1 once its opening texts are done: the rock onto the tank, then Liora onto her spot.
"$puzzle" screenshot --scene Level1 --after 10 --point Canvas/rock --point Canvas/rockTrig --point Canvas/liora \
  --point Canvas/lioraTrig --out "$dir/level1.png" >"$dir/level1.points" 2>/dev/null
for o in rock rockTrig liora lioraTrig; do
  read -r x y < <(window_point "Canvas/$o" "$dir/level1.points")
  [ -n "${x:-}" ] || fail "no $o in Level1"
  eval "${o}_x=$x ${o}_y=$y"
done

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

# open_window NAME DATA [OPTIONS...]: the window on that data folder, its sound written to
# NAME.raw, its output to NAME.log; sets pid (the game's) and game (the display's wrapper).
open_window() {
  local name=$1 data=$2
  shift 2
  out="$dir/$name.log"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/$name.raw" \
    xvfb-run -a -s "-screen 0 540x960x24" "$puzzle" window --data "$data" --scale 0.5 --capture-dir "$dir/shots" "$@" \
    >"$out" 2>&1 &
  game=$!
  seen=0
  await 300 grep -q "^window: " "$out" || { cat "$out" >&2; fail "$name: no window"; }
  pid=$(pgrep -P "$game" -x puzzle) || fail "$name: the game is not running"
}
# Asked for a picture, the window names its scene (and prints the points it was asked for).
capture() {
  kill -USR1 "$pid" 2>/dev/null || { cat "$out" >&2; fail "the window closed"; }
  await 100 more_scenes "$out" "$seen" || { cat "$out" >&2; fail "the window took no picture"; }
  seen=$(grep -c "^scene " "$out")
}
# await_scene SCENE TRIES: pictures until the window shows that scene.
await_scene() {
  local tries=$2
  while :; do
    capture
    [ "$(grep "^scene " "$out" | tail -n1)" = "scene $1" ] && return
    tries=$((tries - 1))
    [ $tries -gt 0 ] || { cat "$out" >&2; fail "the window did not come to $1"; }
    sleep 0.3
  done
}
# The mouse on the window's display, with the display's own authority.
mouse() {
  local xvfb
  xvfb=$(pgrep -P "$game" -x Xvfb)
  DISPLAY=$(tr '\0' '\n' </proc/"$xvfb"/cmdline | grep '^:' | head -n1) \
    XAUTHORITY=$(tr '\0' '\n' </proc/"$pid"/environ | sed -n 's/^XAUTHORITY=//p') xdotool "$@"
}
# A drag as a hand makes it: down, a quarter of a second across, up.
drag() {
  mouse mousemove --sync "$1" "$2" mousedown 1
  for i in $(seq 1 15); do
    mouse mousemove "$(($1 + ($3 - $1) * i / 15))" "$(($2 + ($4 - $2) * i / 15))"
    sleep 0.02
  done
  sleep 0.2
  mouse mouseup 1
}
# stop NAME AT SECONDS: once the sound holds SECONDS after byte AT (and twelve in all), the
# window is closed; AT goes to NAME.at.
stop() {
  echo "$2" >"$dir/$1.at"
  local until=$(($2 + $3 * 44100 * 4))
  [ $until -ge $((12 * 44100 * 4)) ] || until=$((12 * 44100 * 4))
  await 600 grown "$dir/$1.raw" "$until" || fail "$1: the sound stopped being written"
  kill -TERM "$pid"
  wait "$game"
  game=
}

# record NAME DATA [tap]: the window on that data folder until its home screen is up, then
# (with tap) a tap on the settings button, then two more seconds of sound; the samples in
# NAME.raw and the byte at which the home screen was up in NAME.at.
record() {
  open_window "$1" "$2"
  await_scene Home 120
  local at
  at=$(bytes "$dir/$1.raw")
  [ -n "${3:-}" ] && mouse mousemove --sync "$wx" "$wy" click 1
  stop "$1" "$at" 2
}

# The coin shower: a new player plays Level1 from the home screen, and on the win screen takes
# the daily reward with "Claim x50"; eight seconds of sound from that press (the rewarded ad
# stand-in, then the coins flying to the counter).
record_coins() {
  local day=Canvas/DailyReward/Window/Days/Day1 claim=Canvas/DailyReward/DoubleReward/Window/Claim2xButton
  open_window coins "$dir/coins" --phone --point "$day" --point "$claim"
  await_scene Home 120
  mouse mousemove --sync "$px" "$py" click 1
  await_scene Level1 60
  sleep 10
  drag "$rock_x" "$rock_y" "$rockTrig_x" "$rockTrig_y"
  sleep 3
  drag "$liora_x" "$liora_y" "$lioraTrig_x" "$lioraTrig_y"
  await_scene NextLevelWin 100
  sleep 4
  capture
  read -r x y < <(window_point "$day" "$out")
  [ -n "${x:-}" ] || { cat "$out" >&2; fail "coins: no daily reward on the win screen"; }
  mouse mousemove --sync "$x" "$y" click 1
  sleep 1.5
  capture
  read -r x y < <(window_point "$claim" "$out")
  [ -n "${x:-}" ] || { cat "$out" >&2; fail "coins: no Claim x50 on the daily reward"; }
  local at
  at=$(bytes "$dir/coins.raw")
  mouse mousemove --sync "$x" "$y" click 1
  stop coins "$at" 8
}

record on "$dir/on" tap
record off "$dir/off" tap
record band1 "$dir/on"
record band2 "$dir/band2"
record_coins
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
shower = samples("coins", True)
raw = open(os.path.join(d, "coins.raw"), "rb").read()[int(open(os.path.join(d, "coins.at")).read()) // 4 * 4:]
raw = raw[: len(raw) - len(raw) % 2]
full = sum(1 for v in struct.unpack("<%dh" % (len(raw) // 2), raw) if v in (32767, -32768, -32767))
print("the coin shower of Claim x50: rms %.1f over %.1f s, %d samples at full scale" % (rms(shower), len(shower) / 44100, full))
if rms(shower) < 100:
    print("no sound after Claim x50", file=sys.stderr); ok = False
if full:
    print("the coin shower clips: %d samples at full scale" % full, file=sys.stderr); ok = False
sys.exit(0 if ok else 1)
PY
