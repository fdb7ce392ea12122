#!/usr/bin/env bash
# Every write `puzzle backend` answered 2xx is in its database after the stop, also when its disk
# (here a file size limit of 3 MB under an 8 MB bound) refuses writes amid a crowd: 8 to 20
# clients each register a device, read their wallet, then write and read back wallets of 20-300 KB
# and post progress records for a few seconds. Stopped cleanly (SIGTERM) and killed (SIGKILL) by
# turns (or by the one signal given); a read is answered as a read (never 507).
# Usage: acknowledged_writes.sh PUZZLE [RUNS [SECONDS [TERM|KILL]]]
set -u
puzzle=$1
runs=${2:-2}
seconds=${3:-4}
only=${4:-}
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
failed=0

cat >"$dir/crowd.py" <<'PY'
import http.client, json, random, sys, threading, time

host, port = sys.argv[1].split("//")[1].split(":")
seconds, out = float(sys.argv[2]), sys.argv[3]
lock = threading.Lock()
acknowledged = {}  # account id -> {"wallet": last seq answered 200, "progress": posts answered 200}
wrong = []

def call(connection, method, path, body=None, token=None):
    headers = {"X-GAME-ID": "42", "Content-Type": "application/json"}
    if token: headers["Authorization"] = "Bearer " + token
    connection.request(method, path, json.dumps(body) if body is not None else None, headers)
    answer = connection.getresponse()
    return answer.status, answer.read().decode()

def client(n, deadline):
    rng = random.Random(n)
    connection = http.client.HTTPConnection(host, int(port), timeout=20)
    token = account = None
    seq = attempt = 0
    try:
        while time.time() < deadline:
            if token is None:
                attempt += 1
                status, text = call(connection, "POST", "/v1/users", {"deviceId": "crowd-%d-%d" % (n, attempt)})
                if status != 200: continue
                answer = json.loads(text)
                token, account = answer["token"]["access_token"], answer["user"]["id"]
                with lock: acknowledged[account] = {"wallet": -1, "progress": 0}
                status, text = call(connection, "GET", "/v1/wallet", None, token)
                if status != 200:
                    with lock: wrong.append("a new account's wallet read was answered %d: %s" % (status, text[:200]))
                continue
            seq += 1
            status, _ = call(connection, "PUT", "/v1/wallet", {"seq": seq, "pad": "w" * rng.randint(20 * 1024, 300 * 1024)}, token)
            if status == 200:
                with lock: acknowledged[account]["wallet"] = seq
            status, text = call(connection, "GET", "/v1/wallet", None, token)
            if status != 200:
                with lock: wrong.append("a wallet read was answered %d: %s" % (status, text[:200]))
            elif json.loads(text).get("seq", -1) < acknowledged[account]["wallet"]:
                with lock: wrong.append("a wallet read back older than its write answered 200")
            status, _ = call(connection, "POST", "/v2/progress", {"level": seq, "levelType": "TYPE_1", "platform": "ANDROID"}, token)
            if status == 200:
                with lock: acknowledged[account]["progress"] += 1
    except (OSError, http.client.HTTPException):
        pass  # the stop came while it waited

threads = [threading.Thread(target=client, args=(n, time.time() + seconds)) for n in range(random.randint(8, 20))]
for t in threads: t.start()
for t in threads: t.join()
json.dump({"acknowledged": acknowledged, "wrong": wrong, "clients": len(threads)}, open(out, "w"))
PY

cat >"$dir/check.py" <<'PY'
import json, sqlite3, sys
crowd = json.load(open(sys.argv[2]))
db = sqlite3.connect(sys.argv[1])
missing = []
for account, kept in crowd["acknowledged"].items():
    if not db.execute("SELECT 1 FROM accounts WHERE id=?", (account,)).fetchone():
        missing.append("registration of " + account)
        continue
    row = db.execute("SELECT body FROM documents WHERE kind='wallet' AND account_id=?", (account,)).fetchone()
    if kept["wallet"] >= 0 and (not row or json.loads(row[0]).get("seq", -1) < kept["wallet"]):
        missing.append("wallet %d of %s" % (kept["wallet"], account))
    posts = db.execute("SELECT COUNT(*) FROM records WHERE kind='progress-log' AND account_id=?", (account,)).fetchone()[0]
    if posts < kept["progress"]:
        missing.append("%d of %d progress posts of %s" % (kept["progress"] - posts, kept["progress"], account))
accounts = len(crowd["acknowledged"])
wallets = sum(1 for k in crowd["acknowledged"].values() if k["wallet"] >= 0)
progress = sum(k["progress"] for k in crowd["acknowledged"].values())
print("%d clients: %d registrations, %d wallets, %d progress posts acknowledged; %d missing; %d wrong answers"
      % (crowd["clients"], accounts, wallets, progress, len(missing), len(crowd["wrong"])))
for line in (missing + crowd["wrong"])[:5]: print("  " + line)
sys.exit(1 if missing or crowd["wrong"] else 0)
PY

for run in $(seq "$runs"); do
  signal=TERM
  [ $((run % 2)) -eq 0 ] && signal=KILL
  [ -n "$only" ] && signal=$only
  data=$dir/run-$run
  bash -c 'ulimit -f 3072; exec "$@"' limited "$puzzle" backend --data "$data" --database-mb 8 >"$dir/backend.out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q "serving" "$dir/backend.out" && break; sleep 0.05; done
  url=$(grep -o "http://127.0.0.1:[0-9]*" "$dir/backend.out" | head -1)
  [ -n "$url" ] || { cat "$dir/backend.out" >&2; echo "the back end did not start" >&2; exit 1; }
  timeout $((seconds + 60)) python3 "$dir/crowd.py" "$url" "$seconds" "$dir/crowd.json" &
  crowd=$!
  # The stop comes amid the crowd's last writes.
  sleep "$seconds.2"
  kill -"$signal" "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  code=$?
  pid=
  wait "$crowd"
  echo -n "run $run, SIG$signal: "
  python3 "$dir/check.py" "$data/backend.sqlite" "$dir/crowd.json" || failed=1
  expected=0
  [ "$signal" = KILL ] && expected=137
  [ "$code" -eq "$expected" ] || { echo "  the back end ended with $code before the stop"; failed=1; }
  grep -q "has no room" "$dir/backend.out" || echo "  (the disk did not fill in this run)"
  rm -rf "$data"
done
exit $failed
