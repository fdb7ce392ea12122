#!/usr/bin/env bash
# A short run ends only once the back-end requests of the kit's start have ended and tells how
# each did: the registration's answer is stored before the exit, so that every later session on
# the folder finds the one account and registers no other.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
for n in 1 2 3 4 5; do
  "$puzzle" run --data "$dir/data" >"$dir/out" 2>"$dir/err" || { tail -5 "$dir/err" >&2; echo "run $n failed" >&2; exit 1; }
  line=$(grep "^back-end start:" "$dir/out")
  echo "run $n: $line"
  if [ "$n" -eq 1 ]; then
    echo "$line" | grep -q "registration answered" || { echo "run 1: the registration was not answered before the exit" >&2; failed=1; }
    { [ -s "$dir/data/user.dat" ] && [ -s "$dir/data/tokenData.dat" ]; } || { echo "run 1: no account was stored" >&2; failed=1; }
  elif echo "$line" | grep -q "registration"; then
    echo "run $n registered again" >&2; failed=1
  fi
  if echo "$line" | grep -qE "not answered|had not ended|^$"; then echo "run $n ended before its start had" >&2; failed=1; fi
done
accounts=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM accounts").fetchone()[0])' \
  "$dir/data/backend.sqlite")
[ "$accounts" = 1 ] || { echo "$accounts accounts on the back end after five sessions, not one" >&2; failed=1; }
exit $failed
