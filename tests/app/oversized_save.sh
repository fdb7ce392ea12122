#!/usr/bin/env bash
# A save record past its size in the player's data folder: the start does not read it, keeps it
# whole in a private file beside the store, says where, and plays on from a new record; the next
# start finds the new record.
set -u
puzzle=$1
key=$(cat "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$puzzle" run --data "$dir/data" >/dev/null 2>"$dir/err0" || { cat "$dir/err0" >&2; echo "the first start failed" >&2; exit 1; }
python3 - "$dir/data/prefs.sqlite" "$key" <<'PY' || exit 1
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 2, ?)", (sys.argv[2], "A" * (16 * 1024 * 1024 + 1)))
db.commit()
PY
"$puzzle" run --data "$dir/data" >"$dir/out1" 2>"$dir/err1" || { tail -5 "$dir/err1" >&2; echo "the start on the large record failed" >&2; exit 1; }
aside="$dir/data/playerDataSafe.too-large.txt"
grep -qF "kept aside in the file \"$aside\"" "$dir/err1" || { grep -i "player data" "$dir/err1" >&2; echo "no line says where the record went" >&2; exit 1; }
[ "$(stat -c %s "$aside")" = $((16 * 1024 * 1024 + 1)) ] || { echo "the record kept aside is not whole" >&2; exit 1; }
[ "$(stat -c %a "$aside")" = 600 ] || { echo "the record kept aside is not private" >&2; exit 1; }
"$puzzle" run --data "$dir/data" >/dev/null 2>"$dir/err2" || { tail -5 "$dir/err2" >&2; echo "the next start failed" >&2; exit 1; }
if grep -q "too-large\|cannot be read" "$dir/err2"; then grep "too-large\|cannot be read" "$dir/err2" >&2; exit 1; fi
echo "the large record is kept aside, and the game plays on"
