#!/usr/bin/env bash
# What a flood from another local process can do to the player's back end: the game's own embedded
# back end refuses every request of another process before serving it; `puzzle backend`, which
# serves many game processes, holds each account to its share of the database and keeps room for
# every account's first bytes, so that after a flood by old accounts (made before a restart) and
# one by new accounts, an account made before them still stores its progress; a progress record
# with a member of its own is refused; and a disk (here a file size limit) that takes no more is
# told as such, 507, not as the database's own bound. Each kind of refusal is told in the log.
set -u
puzzle=$1
dir=$(mktemp -d)
pid=
game=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$game" ] && kill "$game" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
failed=0
fail() { echo "$*" >&2; failed=1; }

# The client of the flood and of the player, not the game's: raw requests, many threads.
cat >"$dir/client.py" <<'PY'
import http.client, json, sys, threading

url = sys.argv[1].split("//")[1]
host, port = url.split(":")

def call(method, path, body=None, token=None, headers=None):
    c = http.client.HTTPConnection(host, int(port), timeout=10)
    h = {"X-GAME-ID": "42", "Content-Type": "application/json"}
    if token: h["Authorization"] = "Bearer " + token
    h.update(headers or {})
    c.request(method, path, json.dumps(body) if body is not None else None, h)
    r = c.getresponse()
    text = r.read().decode()
    c.close()
    return r.status, text

def register(device):
    status, text = call("POST", "/v1/users", {"deviceId": device})
    return json.loads(text)["token"]["access_token"] if status == 200 else None

def progress(token, level):
    return call("POST", "/v2/progress", {"level": level, "levelType": "TYPE_1", "platform": "ANDROID"}, token)[0]

command = sys.argv[2]
if command == "stranger":  # what another process gets of the game's own back end
    print(call("GET", "/generate_204")[0], call("POST", "/v1/users", {"deviceId": "stranger"})[0])
elif command == "player":  # an account with its first progress record; its token on stdout
    token = register("player-device")
    print(token if token and progress(token, 1) == 200 else "")
elif command == "progress":  # the player's next records: their statuses
    print(" ".join(str(progress(sys.argv[3], level)) for level in range(2, 22)))
elif command == "accounts":  # new accounts: their tokens
    print(" ".join(register("old-%d" % n) or "" for n in range(int(sys.argv[3]))))
elif command == "hog":  # each account writes 200 KB wallet members until refused; the refusals
    for n, token in enumerate(sys.argv[3:]):
        for i in range(100):
            status, text = call("PUT", "/v1/wallet", {"k%d" % i: "h" * (200 * 1024)}, token)
            if status != 200:
                print(status, json.loads(text).get("message", text))
                break
elif command == "padded":  # a progress record with a member of its own, 900 KB
    status, text = call("POST", "/v2/progress", {"level": 1, "levelType": "TYPE_1", "pad": "p" * (900 * 1024)}, sys.argv[3])
    print(status, json.loads(text).get("message", text))
elif command == "flood":  # new device ids with a wallet of that many KB each, until refused; the refusals
    refused, lock = {}, threading.Lock()
    wallet = {"k": "x" * (int(sys.argv[3]) * 1024)}
    def worker(n):
        for i in range(400):
            token = register("flood-%d-%d" % (n, i))
            status, text = (call("PUT", "/v1/wallet", wallet, token) if token else call("POST", "/v1/users", {"deviceId": "x"}))
            if status != 200:
                with lock: refused[status] = json.loads(text).get("message", text)
                return
    threads = [threading.Thread(target=worker, args=(n,)) for n in range(8)]
    for t in threads: t.start()
    for t in threads: t.join()
    for status, message in sorted(refused.items()): print(status, message)
PY
client() { python3 "$dir/client.py" "$@"; }

# The embedded back end of a game process: another process is refused before any work.
data=$dir/game
"$puzzle" autoplay --data "$data" --no-progress >"$dir/game.out" 2>"$dir/game.err" &
game=$!
for _ in $(seq 200); do
  served=$(python3 -c 'import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute(
    "SELECT value FROM settings WHERE name=?", ("served-by",)).fetchone())' "$data/backend.sqlite" 2>/dev/null)
  echo "$served" | grep -q "process $game " && break
  sleep 0.05
done
gameurl=$(echo "$served" | grep -o "http://127.0.0.1:[0-9]*")
if [ -z "$gameurl" ]; then
  fail "the game's back end was not found"
else
  answers=$(client "$gameurl" stranger)
  echo "another process asks the game's own back end: $answers"
  [ "$answers" = "403 403" ] || fail "another process was served by the game's own back end: $answers"
fi
wait "$game"; code=$?; game=
tail -n 1 "$dir/game.out" | grep -q "^297 of 297 levels won" || fail "the game itself was not served: exit $code"
grep -q "secret" "$dir/game.out" "$dir/game.err" && fail "the secret is named in the game's output"

start() {  # folder megabytes [prefix...]
  local folder=$1 megabytes=$2; shift 2
  "$@" "$puzzle" backend --data "$folder" --database-mb "$megabytes" >"$dir/backend.out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q "serving" "$dir/backend.out" && break; sleep 0.05; done
  url=$(grep -o "http://127.0.0.1:[0-9]*" "$dir/backend.out" | head -1)
  [ -n "$url" ] || { cat "$dir/backend.out" >&2; echo "the back end did not start" >&2; exit 1; }
}
stop() { kill -TERM "$pid"; wait "$pid"; pid=; }

# `puzzle backend` with an 8 MB database: the player's account and four others are made in one
# run; in the next the four flood, then new accounts do, and the player writes on after each.
start "$dir/shared" 8
token=$(client "$url" player)
[ -n "$token" ] || fail "the player's account could not be made"
old=$(client "$url" accounts 4)
stop
start "$dir/shared" 8
progress_after() {
  local statuses
  statuses=$(client "$url" progress "$token")
  echo "the player's progress after $1: $statuses"
  [ "$(echo "$statuses" | tr ' ' '\n' | sort -u)" = 200 ] || fail "the player's progress was refused after $1"
}
# shellcheck disable=SC2086
hogs=$(client "$url" hog $old)
echo "the old accounts were refused: $(echo "$hogs" | sort | uniq -c | tr -s ' \n' ' ')"
[ "$(echo "$hogs" | grep -c "^413 This account holds its whole share")" = 4 ] || fail "the old accounts were not held to their share: $hogs"
progress_after "the old accounts' flood"
flood=$(client "$url" flood 100)
echo "the flood of new accounts was refused: $flood"
echo "$flood" | grep -q "^413 .*keeps the rest of its room" || fail "the flood was not held to the room left: $flood"
progress_after "the new accounts' flood"
padded=$(client "$url" padded "$token")
echo "a progress record with a 900 KB member of its own: $padded"
echo "$padded" | grep -q "^400 pad is not a member of a progress record" || fail "the padded record was not refused: $padded"
grep -q "holds its share of 512 KB" "$dir/backend.out" || fail "the log did not tell an account's share: $(cat "$dir/backend.out")"
grep -q "keeps the room it has left" "$dir/backend.out" || fail "the log did not tell the room kept: $(cat "$dir/backend.out")"
stop

# A disk that takes no more: a file size limit of 3 MB, far below the database's bound.
start "$dir/small" 64 bash -c 'ulimit -f 3072; exec "$@"' limited
flood=$(client "$url" flood 900)
echo "on a full disk: $flood"
echo "$flood" | grep -q "^507 " || fail "a full disk was not answered 507: $flood"
grep -q "has no room" "$dir/backend.out" || fail "the log did not tell a full disk: $(cat "$dir/backend.out")"
grep -q "reached its size limit" "$dir/backend.out" && fail "a full disk was told as the size limit"
stop
exit $failed
