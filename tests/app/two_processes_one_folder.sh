#!/usr/bin/env bash
# Two game processes started together on one fresh data folder, against one back end: one plays,
# the other is refused before it reads or writes anything of the folder (exit 4, naming the one
# that holds it), so the folder keeps one token key and the back end one account. Fifty rounds,
# each on a new folder: one account more on the back end per round.
set -u
puzzle=$1
rounds=${2:-50}
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
"$puzzle" backend --data "$dir/backend" >"$dir/backend.out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q "serving" "$dir/backend.out" && break; sleep 0.05; done
url=$(grep -o "http://127.0.0.1:[0-9]*" "$dir/backend.out" | head -1)
[ -n "$url" ] || { cat "$dir/backend.out" >&2; echo "the back end did not start" >&2; exit 1; }
accounts() {
  python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM accounts").fetchone()[0])' \
    "$dir/backend/backend.sqlite"
}
failed=0
for round in $(seq "$rounds"); do
  data=$dir/data$round
  "$puzzle" run --data "$data" --backend "$url" >"$dir/out1" 2>"$dir/err1" &
  first=$!
  "$puzzle" run --data "$data" --backend "$url" >"$dir/out2" 2>"$dir/err2" &
  second=$!
  wait "$first"; code1=$?
  wait "$second"; code2=$?
  keys=$(ls "$data/.keystore" | grep -c '\.key$')
  # At most one is refused, and it says so; the other plays.
  refused=0
  for n in 1 2; do
    eval "code=\$code$n"
    if [ "$code" -eq 4 ] && grep -q "is in use by another game process" "$dir/err$n"; then
      eval "code$n=0"
      refused=$((refused + 1))
    fi
  done
  if [ "$code1" -ne 0 ] || [ "$code2" -ne 0 ] || [ "$refused" -gt 1 ] || [ "$keys" -ne 1 ] ||
    grep -q "not sealed by this device's key" "$dir/err1" "$dir/err2"; then
    echo "round $round: exits $code1 and $code2, $keys key file(s)" >&2; tail -n 3 "$dir/err1" "$dir/err2" >&2; failed=1; break
  fi
  count=$(accounts)
  [ "$count" = "$round" ] || { echo "round $round: $count accounts on the back end, not $round" >&2; failed=1; break; }
done
[ "$failed" -eq 0 ] && echo "$rounds rounds of two processes on a fresh folder: one key and one account each"
exit $failed
