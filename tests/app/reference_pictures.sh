#!/usr/bin/env bash
# Home, Level1, the map and the win screen, pictured as a player first sees them and compared
# with the reference pictures in tests/fixtures/pictures, so that a change that breaks how they
# look is seen. After a change meant to alter them, `--update` writes new references (look at
# them first).
set -u
puzzle=$1
update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
refs="$here/../fixtures/pictures"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
for scene in Home Level1 AllLevels NextLevelWin; do
  if ! "$puzzle" screenshot --scene "$scene" --after 3 --scale 0.25 --out "$dir/$scene.png" >"$dir/out" 2>&1; then
    echo "no picture of $scene:"; cat "$dir/out"; failed=1; continue
  fi
  if [ "$update" = --update ]; then
    cp "$dir/$scene.png" "$refs/$scene.png"; echo "updated $refs/$scene.png"; continue
  fi
  if ! "$puzzle" compare "$refs/$scene.png" "$dir/$scene.png" --tolerance 40 --max-share 0.01 >"$dir/cmp" 2>&1; then
    keep="${TMPDIR:-/tmp}/puzzle-picture-$scene.png"
    cp "$dir/$scene.png" "$keep"
    echo "$scene looks different from its reference: $(cat "$dir/cmp") (the new picture: $keep)"
    failed=1
  else
    echo "$scene: $(cat "$dir/cmp")"
  fi
done
if [ "$update" != --update ]; then
  [ $failed -eq 0 ] && echo "4 passed, 0 failed" || echo "the pictures differ from their references"
fi
exit $failed
