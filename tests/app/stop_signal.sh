#!/usr/bin/env bash
# SIGTERM and SIGINT end the program as closing the window does: it exits with 0 within a second,
# the store closed (its rows on disk, no write-ahead log left over) and the embedded back end
# stopped (its file closed the same way); also with the back end at a closed port. The window
# runs on SDL's offscreen driver; the headless start is signalled as well. The autoplay, signalled
# amid the order, says that it was interrupted.
set -u
puzzle=$1
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; rm -rf "$dir"' EXIT
failed=0

# Waits (at most 20 s) until the file holds the pattern.
wait_for() {
  for _ in $(seq 400); do grep -q "$2" "$1" 2>/dev/null && return 0; kill -0 $pid 2>/dev/null || return 1; sleep 0.05; done
  return 1
}
rows() {  # the count of rows in the SQLite file's table; fails when it cannot be read
  python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM " + sys.argv[2]).fetchone()[0])' "$1" "$2" 2>/dev/null
}
closed() {  # the SQLite file has rows in its table and no write-ahead log left
  local file=$1 table=$2
  [ -s "$file" ] || { echo "no $file" >&2; return 1; }
  [ -s "$file-wal" ] && { echo "$file was left with a write-ahead log" >&2; return 1; }
  local count
  count=$(rows "$file" "$table") || { echo "cannot read $file" >&2; return 1; }
  [ "$count" -gt 0 ] || { echo "$file holds no rows" >&2; return 1; }
}
saved() {  # the store has taken its first rows (its file alone only holds the empty table)
  for _ in $(seq 400); do [ "$(rows "$1" prefs)" ] && [ "$(rows "$1" prefs)" -gt 0 ] && return 0; sleep 0.05; done
  return 1
}

for signal in TERM INT; do
  for backend in loopback http://127.0.0.1:1; do
    data="$dir/$signal-${backend//[^a-z0-9]/_}"
    # The display driver SDL loads and unloads leaves allocations the leak checker cannot name
    # (as for scripts/window-check); the sanitizers' other checks stay on.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen "$puzzle" window --software --data "$data" --backend "$backend" >"$dir/out" 2>"$dir/err" &
    pid=$!
    # The window is open and the game has saved what a first start saves.
    if ! wait_for "$dir/out" "^window:" || ! saved "$data/prefs.sqlite"; then
      echo "$signal, $backend: the window did not start" >&2; cat "$dir/err" >&2; failed=1; kill -9 $pid; wait $pid 2>/dev/null; pid=; continue
    fi
    start=$(date +%s%N)
    kill -$signal $pid
    wait $pid
    code=$?
    pid=
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    echo "SIG$signal, back end $backend: exit $code after $took ms"
    if [ "$code" -ne 0 ] || [ "$took" -ge 1000 ]; then failed=1; tail -5 "$dir/err" >&2; fi
    grep "was not kept" "$dir/err" >&2 && failed=1
    closed "$data/prefs.sqlite" prefs || failed=1
    if [ "$backend" = loopback ]; then
      [ -s "$data/backend.sqlite-wal" ] && { echo "the back end's file was left open" >&2; failed=1; }
    fi
  done
done

# The autoplay stopped by SIGTERM amid the order: its table names the level it was in as
# interrupted, not as a walkthrough that failed, and it exits with the signal's code.
data="$dir/autoplay"
"$puzzle" autoplay --data "$data" >"$dir/out" 2>"$dir/err" &
pid=$!
if wait_for "$dir/err" "^20/297 "; then
  kill -TERM $pid
  wait $pid
  code=$?
  pid=
  echo "autoplay, SIGTERM after 20 levels: exit $code; $(grep "^the run was interrupted" "$dir/out")"
  [ "$code" -eq 143 ] || { echo "the interrupted autoplay exited $code, not 128 + SIGTERM" >&2; failed=1; }
  grep -q "^the run was interrupted in " "$dir/out" || { echo "the table does not say the run was interrupted" >&2; failed=1; }
  if grep -q "did not win it" "$dir/out"; then grep "did not win it" "$dir/out" >&2; echo "the interrupted level is told as lost by its walkthrough" >&2; failed=1; fi
else
  echo "autoplay: it did not reach its 20th level" >&2; tail -5 "$dir/err" >&2; failed=1
fi
exit $failed
