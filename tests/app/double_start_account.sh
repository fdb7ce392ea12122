#!/usr/bin/env bash
# A data folder's back-end account holds whatever second process, lock or double start comes: two
# autoplays started together on a fresh folder, a session started while a window plays, a session
# started while another process holds the database's lock for a while, and sixty more starts two
# at a time. Afterwards backend.sqlite has the one account it had from the first, with every
# progress record it stored, and the device still signs in with it.
set -u
puzzle=$1
dir=$(mktemp -d)
holder=
window=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; [ -n "$window" ] && kill "$window" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
data=$dir/data
db=$data/backend.sqlite
failed=0
fail() { echo "$*" >&2; failed=1; }
sql() {
  python3 -c 'import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone())' "$db" "$1"
}
accounts() { sql "SELECT COUNT(*) FROM accounts"; }
records() { sql "SELECT COUNT(*) FROM records WHERE kind='progress-log' AND account_id='$1'"; }
# The preference store takes one writer: a process that finds it held says so and exits 1, which
# is told, not lost. What must hold here is the account.
ended() {
  [ "$1" -eq 0 ] || grep -q "the player's progress was not kept: .*database is locked" "$2"
}
autoplay() { "$puzzle" autoplay --data "$data" --no-progress >"$dir/$1.out" 2>"$dir/$1.err" & }
# A session to the home screen; it must sign in with the stored account, registering none.
signs_in() {
  "$puzzle" run --data "$data" >"$dir/$1.out" 2>"$dir/$1.err"
  local code=$?
  ended "$code" "$dir/$1.err" || { fail "$1: exit $code"; tail -n 3 "$dir/$1.err" >&2; }
  local line
  line=$(grep "^back-end start:" "$dir/$1.out")
  if echo "$line" | grep -q registration || ! echo "$line" | grep -q "profile answered"; then
    fail "$1 did not sign in with the stored account: $line"; tail -n 3 "$dir/$1.err" >&2
  fi
}
same_account() {
  [ "$(accounts)" = 1 ] || fail "$1: $(accounts) accounts in backend.sqlite, not one"
  [ "$(sql "SELECT id FROM accounts")" = "$account" ] || fail "$1: the folder's account changed"
  [ "$(records "$account")" -ge "$2" ] || fail "$1: $(records "$account") progress records, not $2"
}

# Two autoplays at once on a fresh folder: one account, which the first to register made.
autoplay first; a=$!
autoplay second; b=$!
wait "$a"; wait "$b"
# Both play the order through. The first to end stops the back end the other plays on, which then
# takes its place: requests of that one cut at the moment are told as failed sends, nothing else is.
for run in first second; do
  tail -n 1 "$dir/$run.out" | grep -q "^297 of 297 levels won" || fail "two at once: the $run did not win the order"
  others=$(grep "error" "$dir/$run.err" | grep -cv "send failed .*\(Connection reset by peer\|Couldn't connect\|Empty reply from server\)")
  [ "$others" -eq 0 ] || { fail "two at once: the $run told $others other error(s)"; grep error "$dir/$run.err" | head -n 5 >&2; }
done
[ "$(accounts)" = 1 ] || { fail "two at once: $(accounts) accounts"; exit 1; }
account=$(sql "SELECT id FROM accounts")
kept=$(records "$account")
[ "$kept" -ge 297 ] || fail "two at once: $kept progress records, not 297"
echo "two autoplays at once: 1 account, $kept progress records"

# A session started while a window plays on the folder shares the window's back end.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 540x960x24" "$puzzle" window --data "$data" --scale 0.25 \
  >"$dir/window.out" 2>&1 &
window=$!
for _ in $(seq 300); do grep -q "^window: " "$dir/window.out" && break; sleep 0.1; done
game=$(pgrep -P "$window" -x puzzle)
for _ in $(seq 100); do
  sql "SELECT value FROM settings WHERE name='served-by'" | grep -q "process $game " && break
  sleep 0.1
done
signs_in beside
kill -TERM "$game"
wait "$window"; window=
grep -q "served by another back end.*this session plays on that back end" "$dir/beside.err" ||
  fail "the second session did not play on the window's back end: $(grep "back end" "$dir/beside.err" "$dir/window.out" | head -3)"
same_account "a second process" "$kept"
echo "a session beside a window: $(grep -o "plays on that back end" "$dir/beside.err")"

# A lock on the database for two seconds: the session waits for it and keeps the account.
mkfifo "$dir/hold"
python3 -c '
import sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("BEGIN EXCLUSIVE")
print("locked", flush=True)
time.sleep(2)
c.execute("COMMIT")' "$db" >"$dir/locked.out" &
holder=$!
for _ in $(seq 200); do grep -q locked "$dir/locked.out" 2>/dev/null && break; sleep 0.05; done
signs_in locked
wait "$holder"; holder=
same_account "a held lock" "$kept"
echo "a session under a two-second lock: $(grep -c "in memory" "$dir/locked.err") line(s) of a back end in memory"

# Sixty more starts, two at a time: never a new account, never locked out.
for round in $(seq 30); do
  "$puzzle" run --data "$data" >"$dir/r1.out" 2>"$dir/r1.err" & a=$!
  "$puzzle" run --data "$data" >"$dir/r2.out" 2>"$dir/r2.err" & b=$!
  wait "$a"; code1=$?
  wait "$b"; code2=$?
  if ! ended "$code1" "$dir/r1.err" || ! ended "$code2" "$dir/r2.err"; then
    fail "round $round: exits $code1 and $code2"; tail -n 3 "$dir/r1.err" "$dir/r2.err" >&2; break
  fi
done
signs_in last
same_account "sixty starts" "$kept"
[ "$failed" -eq 0 ] && echo "after sixty more starts: the one account, $(records "$account") progress records, signed in"
exit $failed
