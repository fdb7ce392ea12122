#!/usr/bin/env bash
# `puzzle backend` as a program of its own: two game processes (two devices, two data folders)
# start against it at once; what one device of an account writes to the wallet the other reads,
# also after the back end was stopped and started again on its folder. The clients of the wallet
# here are curl, a client that is not the game's. A second back end on its folder or port is refused.
set -u
puzzle=$1
dir=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
starts=0
start() {
  # Each start writes a file of its own: the shell may not yet have created it when the wait
  # begins, and the lines of an earlier back end must never be taken for this one's.
  starts=$((starts + 1))
  local out="$dir/backend-$starts.out"
  "$puzzle" backend --data "$dir/backend" >"$out" 2>&1 &
  pid=$!
  url=
  for _ in $(seq 600); do
    url=$(grep -so "serving http://127.0.0.1:[0-9]*" "$out" | head -1)
    [ -n "$url" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  url=${url#serving }
  [ -n "$url" ] || { cat "$out" >&2; echo "the back end did not start" >&2; exit 1; }
}
stop() {
  kill -TERM "$pid"; wait "$pid"; local code=$?; pid=
  [ "$code" -eq 0 ] || { echo "the back end stopped with $code" >&2; exit 1; }
}
call() {  # method path token [body]
  curl -sS --max-time 5 -X "$1" "$url$2" -H "X-GAME-ID: 42" -H "Content-Type: application/json" \
    ${3:+-H "Authorization: Bearer $3"} ${4:+--data "$4"}
}
token_of() { python3 -c 'import json,sys; print(json.load(sys.stdin)["token"]["access_token"])'; }
# The back end checks Google ID tokens with the key it shares with the sign-in stand-in.
export PUZZLE_SOCIAL_TOKEN_KEY=shared-backend-test-key
id_token() {  # subject
  python3 - "$1" <<'PY'
import base64, hashlib, hmac, json, os, sys, time
b64 = lambda b: base64.urlsafe_b64encode(b).rstrip(b"=").decode()
head = b64(b'{"alg":"HS256","typ":"JWT"}')
claims = {"iss": "https://accounts.google.com", "aud": "test", "sub": sys.argv[1], "exp": int(time.time()) + 3600}
part = head + "." + b64(json.dumps(claims).encode())
key = os.environ["PUZZLE_SOCIAL_TOKEN_KEY"].encode()
print(part + "." + b64(hmac.new(key, part.encode(), hashlib.sha256).digest()))
PY
}

start
"$puzzle" run --data "$dir/a" --backend "$url" >"$dir/a.out" 2>"$dir/a.err" & a=$!
"$puzzle" run --data "$dir/b" --backend "$url" >"$dir/b.out" 2>"$dir/b.err" & b=$!
wait $a || { cat "$dir/a.err" >&2; echo "device A failed" >&2; exit 1; }
wait $b || { cat "$dir/b.err" >&2; echo "device B failed" >&2; exit 1; }
# A registration still under way when a device reaches home and exits is cancelled by design (a
# loaded machine); any other failure of it is an error.
if grep -hE "Anonymous Login Error|No valid access token" "$dir/a.err" "$dir/b.err" | grep -v "The program is ending" >&2; then
  exit 1
fi

a=$(call POST /v1/users "" '{"deviceId":"device-a"}' | token_of)
[ "$(call POST /v1/social/link-user "$a" '{"provider":"GOOGLE","token":"player-1"}' | python3 -c 'import json,sys; print(json.load(sys.stdin)["status"])')" = 401 ] ||
  { echo "an unchecked social token was linked" >&2; exit 1; }
a=$(call POST /v1/social/link-user "$a" "{\"provider\":\"GOOGLE\",\"token\":\"$(id_token player-1)\"}" | token_of)
call PUT /v1/wallet "$a" '{"progress":{"level":7}}' >/dev/null
b=$(call POST /v1/users "" '{"deviceId":"device-b"}' | token_of)
b=$(call POST /v1/social/link-user "$b" "{\"provider\":\"GOOGLE\",\"token\":\"$(id_token player-1)\"}" | token_of)
seen=$(call GET /v1/wallet "$b")
[ "$seen" = '{"progress":{"level":7}}' ] || { echo "device B read: $seen" >&2; exit 1; }
# A second back end on the same folder, or on the same port, refuses to start; the first serves on.
"$puzzle" backend --data "$dir/backend" >"$dir/second.out" 2>&1 && { echo "a second back end served the folder" >&2; exit 1; }
grep -q "served by another back end (process $pid on $url)" "$dir/second.out" ||
  { cat "$dir/second.out" >&2; echo "the refusal does not name the first back end" >&2; exit 1; }
"$puzzle" backend --port "${url##*:}" >"$dir/second.out" 2>&1 && { echo "a second back end took the port" >&2; exit 1; }
grep -q "port ${url##*:} of 127.0.0.1 is in use" "$dir/second.out" || { cat "$dir/second.out" >&2; exit 1; }
stop
start
seen=$(call GET /v1/wallet "$b")
[ "$seen" = '{"progress":{"level":7}}' ] || { echo "after the restart device B read: $seen" >&2; exit 1; }
echo "two devices on one back end share the account's wallet; a second back end is refused"
