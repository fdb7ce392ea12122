#!/usr/bin/env bash
# A data folder keeps what its one game process earns, and its back-end account, whatever second
# process, lock or double start comes: two autoplays started together on a fresh folder, a second
# window and a session started while a window plays (each refused, saying which process holds the
# folder), a session started while another process holds the database's lock for a while, and
# sixty more starts two at a time. Afterwards backend.sqlite has the one account it had from the
# first, with every progress record it stored, the save keeps every level won, and the device
# still signs in with the account.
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
# A second game process on the folder is refused before it reads or writes anything of it.
refused() { [ "$1" -eq 4 ] && grep -q "is in use by another game process" "$2"; }
autoplay() { "$puzzle" autoplay --data "$data" --no-progress >"$dir/$1.out" 2>"$dir/$1.err" & }
# A session to the home screen; it must sign in with the stored account, registering none.
signs_in() {
  "$puzzle" run --data "$data" >"$dir/$1.out" 2>"$dir/$1.err"
  local code=$?
  [ "$code" -eq 0 ] || { fail "$1: exit $code"; tail -n 3 "$dir/$1.err" >&2; }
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

# Two autoplays at once on a fresh folder: the one that took the folder plays the order through,
# the other is refused (unless the first had ended before it started); one account.
autoplay first; a=$!
autoplay second; b=$!
wait "$a"; code_a=$?
wait "$b"; code_b=$?
played=0
for run in first second; do
  if [ "$run" = first ]; then code=$code_a; else code=$code_b; fi
  refused "$code" "$dir/$run.err" && continue
  played=$((played + 1))
  tail -n 1 "$dir/$run.out" | grep -q "^297 of 297 levels won" || fail "two at once: the $run did not win the order (exit $code)"
  errors=$(grep -c "error" "$dir/$run.err")
  [ "$errors" -eq 0 ] || { fail "two at once: the $run told $errors error(s)"; grep error "$dir/$run.err" | head -n 5 >&2; }
done
[ "$played" -ge 1 ] || fail "two at once: both were refused"
[ "$(accounts)" = 1 ] || { fail "two at once: $(accounts) accounts"; exit 1; }
account=$(sql "SELECT id FROM accounts")
kept=$(records "$account")
[ "$kept" -ge 297 ] || fail "two at once: $kept progress records, not 297"
echo "two autoplays at once: $played played, 1 account, $kept progress records"
reached() { "$puzzle" run --data "$data" 2>/dev/null | grep -o "LastReachedLevel: [0-9]*"; }
won=$(reached)

# A second window, and a session, started while a window plays on the folder: both are refused
# and say why; the window plays on, and what the folder kept stays.
window() {
  SDL_AUDIODRIVER=dummy exec xvfb-run -a -s "-screen 0 540x960x24" "$puzzle" window --data "$data" --scale 0.25 >"$dir/$1.out" 2>&1
}
(window window) & window=$!
for _ in $(seq 300); do grep -q "^window: " "$dir/window.out" && break; sleep 0.1; done
(window second-window); code=$?
refused "$code" "$dir/second-window.out" ||
  fail "a second window on the folder was not refused (exit $code): $(tail -n 2 "$dir/second-window.out")"
"$puzzle" run --data "$data" >"$dir/beside.out" 2>"$dir/beside.err"; code=$?
refused "$code" "$dir/beside.err" || fail "a session beside a window was not refused (exit $code): $(tail -n 2 "$dir/beside.err")"
game=$(pgrep -P "$window" -x puzzle)
kill -0 "$game" 2>/dev/null || fail "the window did not play on after the refusals"
kill -TERM "$game"
wait "$window"; window=
same_account "a second window and a session" "$kept"
[ "$(reached)" = "$won" ] || fail "the save lost levels won: $(reached), not $won"
echo "a second window and a session beside a window: $(grep -o "is in use by another game process" "$dir/beside.err")"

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

# Sixty more starts, two at a time: never a new account, never locked out; at most one of a pair
# is refused.
for round in $(seq 30); do
  "$puzzle" run --data "$data" >"$dir/r1.out" 2>"$dir/r1.err" & a=$!
  "$puzzle" run --data "$data" >"$dir/r2.out" 2>"$dir/r2.err" & b=$!
  wait "$a"; code1=$?
  wait "$b"; code2=$?
  refused "$code1" "$dir/r1.err" && code1=0 && refused "$code2" "$dir/r2.err" && code2=5
  refused "$code2" "$dir/r2.err" && code2=0
  if [ "$code1" -ne 0 ] || [ "$code2" -ne 0 ]; then
    fail "round $round: exits $code1 and $code2"; tail -n 3 "$dir/r1.err" "$dir/r2.err" >&2; break
  fi
done
signs_in last
same_account "sixty starts" "$kept"
[ "$failed" -eq 0 ] && echo "after sixty more starts: the one account, $(records "$account") progress records, signed in"
exit $failed
