#!/usr/bin/env bash
# Offline, a video button with no ad ready shows the offline notice: the program is run in a
# network namespace of its own, which has no route beyond loopback, as a phone without a network.
# Online the same tap shows no notice. Skipped (77) where no network namespace can be made.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unshare -n true 2>/dev/null || { echo "no network namespace can be made here: skipped"; exit 77; }
printf 'wait 2\ntap Canvas/RewardedCoins\nwait 1\nexpect shown "NetworkPopup(Clone)/Panel/Window"\nexpect text "NetworkPopup(Clone)/Panel/Window/BodyText" "Connect to the internet"\n' >"$dir/offline.walk"
unshare -n "$puzzle" screenshot --scene AllLevels --input "$dir/offline.walk" --scale 0.25 --out "$dir/offline.png" \
  >"$dir/out" 2>"$dir/err" || { cat "$dir/err" >&2; echo "offline, the video button showed no notice" >&2; exit 1; }
printf 'wait 2\ntap Canvas/RewardedCoins\nwait 1\nexpect hidden "NetworkPopup(Clone)/Panel"\n' >"$dir/online.walk"
"$puzzle" screenshot --scene AllLevels --input "$dir/online.walk" --scale 0.25 --out "$dir/online.png" \
  >"$dir/out" 2>"$dir/err" || { cat "$dir/err" >&2; echo "online, the video button showed the offline notice" >&2; exit 1; }
echo "offline the notice shows; online it does not"
