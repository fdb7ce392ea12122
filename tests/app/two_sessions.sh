#!/usr/bin/env bash
# Two sessions on one data folder: the first makes the account, the second finds it on the
# embedded back end (its state is kept in the folder) and plays the level order without a back-end
# error; a third, on the finished save, has nothing left to play and still succeeds.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$puzzle" run --data "$dir/data" >"$dir/out1" 2>"$dir/err1" || { cat "$dir/err1" >&2; echo "first session failed" >&2; exit 1; }
"$puzzle" autoplay --data "$dir/data" --no-progress >"$dir/out2" 2>"$dir/err2"
code=$?
tail -1 "$dir/out2"
if [ "$code" -ne 0 ]; then grep -v "^warning" "$dir/err2" | head -20 >&2; echo "second session exited $code" >&2; exit 1; fi
if grep -E "Invalid refresh token|No valid access token|Failed to refresh" "$dir/err2" >&2; then
  echo "the second session met back-end errors" >&2; exit 1
fi
"$puzzle" autoplay --data "$dir/data" --no-progress >"$dir/out3" 2>"$dir/err3" || { tail -1 "$dir/out3" >&2; echo "third session failed" >&2; exit 1; }
perms=$(stat -c %a "$dir/data" "$dir/data/backend.sqlite" | tr '\n' ' ')
[ "$perms" = "700 600 " ] || { echo "data folder and back-end file modes: $perms" >&2; exit 1; }
echo "three sessions on one folder, no back-end error"
