#!/usr/bin/env bash
# The embedded back end's database in the data folder damaged, read-only or held by another
# process: the game starts all the same, says in one line what became of the file, plays the
# level order through and keeps its progress (the player's own store is intact).
set -u
puzzle=$1
dir=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$dir"' EXIT
failed=0

# Root writes any file whatever its mode: the read-only case runs without that right.
unprivileged=()
if [ "$(id -u)" -eq 0 ]; then unprivileged=(setpriv --inh-caps=-dac_override --bounding-set=-dac_override); fi

# A fresh folder as a first session leaves it: the store, the account, the back end's file.
"$puzzle" run --data "$dir/fresh" >/dev/null 2>"$dir/fresh.err" || { cat "$dir/fresh.err" >&2; echo "the first session failed" >&2; exit 1; }
[ -f "$dir/fresh/backend.sqlite" ] || { echo "the first session left no back-end database" >&2; exit 1; }

for damage in damaged read-only locked; do
  data=$dir/$damage
  cp -a "$dir/fresh" "$data"
  file=$data/backend.sqlite
  rm -f "$file-wal" "$file-shm"
  runner=()
  case $damage in
    damaged) head -c 8192 /dev/urandom >"$file" ;;
    read-only) chmod 0400 "$file"; runner=("${unprivileged[@]}") ;;
    locked)
      # Another process holds the file's lock for as long as this case runs.
      mkfifo "$dir/hold"
      python3 -c '
import sqlite3, sys
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("PRAGMA locking_mode=EXCLUSIVE")
c.execute("BEGIN EXCLUSIVE")
print("locked", flush=True)
sys.stdin.read()' "$file" <"$dir/hold" >"$dir/locked.out" &
      holder=$!
      exec 7>"$dir/hold"
      for _ in $(seq 200); do grep -q locked "$dir/locked.out" 2>/dev/null && break; sleep 0.05; done
      grep -q locked "$dir/locked.out" || { echo "locked: the lock could not be taken" >&2; exit 1; }
      ;;
  esac
  "${runner[@]}" "$puzzle" autoplay --data "$data" --no-progress >"$dir/$damage.out" 2>"$dir/$damage.err"
  code=$?
  # The back end that lost its file no longer knows the stored account: the refused refresh is
  # logged as an error and the device registers again, so the autoplay's verdict is its last line.
  if [ "$code" -ne 0 ] && tail -n 1 "$dir/$damage.out" | grep -q "^297 of 297 levels won, .*0 forced, 0 lost, 0 stuck, 0 not reached"; then
    code=0
  fi
  "${runner[@]}" "$puzzle" run --data "$data" >"$dir/$damage.run" 2>"$dir/$damage.run.err"
  again=$?
  if [ "$damage" = locked ]; then exec 7>&-; wait "$holder"; holder=; fi
  lines=$(grep -c "back end's database" "$dir/$damage.err")
  reached=$(grep -o "LastReachedLevel: [0-9]*" "$dir/$damage.run" | tr -dc '0-9')
  echo "$damage: autoplay exit $code, next run exit $again at level ${reached:-?}; $(grep "back end's database" "$dir/$damage.err" | head -1)"
  if [ "$code" -ne 0 ] || [ "$again" -ne 0 ]; then failed=1; tail -n 5 "$dir/$damage.err" "$dir/$damage.run.err" >&2; fi
  [ "$lines" -eq 1 ] || { echo "$damage: $lines lines about the back end's database, not one" >&2; failed=1; }
  [ "${reached:-0}" -gt 1 ] || { echo "$damage: the progress was not kept" >&2; failed=1; }
  if grep -q "regular file" "$dir/$damage.err"; then echo "$damage: said to be no regular file" >&2; failed=1; fi
  # A session on a back end in memory says so in its table too: its errors count none of that.
  if [ "$damage" = damaged ]; then
    grep -q "went to a back end in memory" "$dir/$damage.out" && { echo "damaged: the table says a back end in memory served" >&2; failed=1; }
  elif ! grep -q "progress records of this run went to a back end in memory, none to the data folder's database $file" "$dir/$damage.out"; then
    echo "$damage: the autoplay's table does not say where its progress went: $(tail -n 3 "$dir/$damage.out")" >&2; failed=1
  fi
  case $damage in
    damaged)
      grep -q "moved aside to $file.damaged" "$dir/$damage.err" || { echo "damaged: no line says it was moved aside" >&2; failed=1; }
      [ "$(stat -c %s "$file.damaged" 2>/dev/null)" = 8192 ] || { echo "damaged: the damaged file was not kept" >&2; failed=1; }
      ;;
    read-only)
      grep -q "cannot be written: Permission denied.*in memory" "$dir/$damage.err" || { echo "read-only: no line names the reason" >&2; failed=1; }
      ;;
    locked)
      grep -q "in memory for this session" "$dir/$damage.err" || { echo "locked: no line says the back end runs in memory" >&2; failed=1; }
      # The sessions in memory left the folder's account as it was: once the lock is gone, the next
      # session signs in with the account the database knows, registering none.
      "$puzzle" run --data "$data" >"$dir/after.out" 2>"$dir/after.err"
      line=$(grep "^back-end start:" "$dir/after.out")
      if echo "$line" | grep -q registration || ! echo "$line" | grep -q "profile answered"; then
        echo "locked: after the lock the folder's account did not sign in: $line" >&2; failed=1
      fi
      count=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM accounts").fetchone()[0])' "$file")
      [ "$count" = 1 ] || { echo "locked: $count accounts in the database, not the one" >&2; failed=1; }
      ;;
  esac
done
exit $failed
