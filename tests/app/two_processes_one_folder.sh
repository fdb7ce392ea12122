#!/usr/bin/env bash
# Two game processes started together on one fresh data folder, against one back end: they keep
# one token key and one account (the second waits for the first's key and registration and uses
# them). Fifty rounds, each on a new folder: one account more on the back end per round.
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
  # The preference store takes one writer: a process that finds it held says so and exits 1,
  # which is told, not lost. The key and the account are what must be shared.
  for n in 1 2; do
    eval "code=\$code$n"
    if [ "$code" -ne 0 ] && grep -q "the player's progress was not kept: .*database is locked" "$dir/err$n"; then
      eval "code$n=0"
    fi
  done
  if [ "$code1" -ne 0 ] || [ "$code2" -ne 0 ] || [ "$keys" -ne 1 ] ||
    grep -q "not sealed by this device's key" "$dir/err1" "$dir/err2"; then
    echo "round $round: exits $code1 and $code2, $keys key file(s)" >&2; tail -n 3 "$dir/err1" "$dir/err2" >&2; failed=1; break
  fi
  count=$(accounts)
  [ "$count" = "$round" ] || { echo "round $round: $count accounts on the back end, not $round" >&2; failed=1; break; }
done
[ "$failed" -eq 0 ] && echo "$rounds rounds of two processes on a fresh folder: one key and one account each"
exit $failed
