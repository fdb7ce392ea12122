#!/usr/bin/env bash
# `puzzle screenshot --input` plays a script's expectations: met, it writes its picture; one not
# met ends the run with a non-zero exit and a message naming the file, the line, what was
# expected and what was there. A level's opening sounds are heard `since load`, as the tables
# and the autoplay hear them.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
scene=tests/fixtures/scenes/Expectations.json

printf 'wait 0.2\nexpect shown Canvas/box\nexpect hidden Canvas/leaf\nexpect at Canvas/box 540 960 within 1\nexpect scene Expectations\nexpect playing\n' >"$dir/met.walk"
"$puzzle" screenshot --scene-file "$scene" --input "$dir/met.walk" --out "$dir/met.png" >"$dir/out" 2>"$dir/err" \
  || { cat "$dir/err" >&2; echo "the met expectations failed the run" >&2; exit 1; }
[ -s "$dir/met.png" ] || { echo "no picture was written" >&2; exit 1; }

printf 'wait 0.2\nexpect shown Canvas/box\n# the leaf has fallen\nexpect shown Canvas/leaf\n' >"$dir/unmet.walk"
"$puzzle" screenshot --scene-file "$scene" --input "$dir/unmet.walk" --out "$dir/unmet.png" >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -eq 0 ]; then echo "an unmet expectation ended the run with 0" >&2; exit 1; fi
grep -qF "unmet.walk line 4: expected Canvas/leaf shown, but it is inactive" "$dir/err" \
  || { cat "$dir/err" >&2; echo "the message does not name the file, the line and what was there" >&2; exit 1; }
[ ! -e "$dir/unmet.png" ] || { echo "a picture was written for a failed script" >&2; exit 1; }

printf 'wait 0.2\nexpect sound gust since load\nexpect nosound puff since load\n' >"$dir/opening.walk"
"$puzzle" screenshot --scene Level247 --input "$dir/opening.walk" --out "$dir/opening.png" >"$dir/out" 2>"$dir/err" \
  || { cat "$dir/err" >&2; echo "the level's opening sound was not heard since its load" >&2; exit 1; }
exit 0
