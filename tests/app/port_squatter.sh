#!/usr/bin/env bash
# A process of another user that takes the port of a game killed with -9 gets nothing from the
# next session on that data folder, whether it answers 200 or 401 to everything: the session serves
# the folder's database itself on a port of its own, signs in with the stored account, and sends
# neither the secret, a token nor the player's data to the squatter; tokenData.dat and the account
# stay. Needs root (to run the squatter as nobody) and Xvfb; skipped (77) without them.
set -u
puzzle=$1
[ "$(id -u)" -eq 0 ] && [ -x /usr/bin/python3 ] && command -v xvfb-run >/dev/null && command -v setpriv >/dev/null ||
  { echo "needs root, /usr/bin/python3, xvfb-run and setpriv: skipped"; exit 77; }
dir=$(mktemp -d)
chmod 755 "$dir"
window=
squatter=
trap '[ -n "$squatter" ] && kill "$squatter" 2>/dev/null; [ -n "$window" ] && kill "$window" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
data=$dir/data
failed=0
fail() { echo "$*" >&2; failed=1; }
setting() {
  python3 -c 'import sqlite3, sys; r = sqlite3.connect(sys.argv[1]).execute(
    "SELECT value FROM settings WHERE name=?", (sys.argv[2],)).fetchone(); print(r[0] if r else "")' "$data/backend.sqlite" "$1"
}
accounts() { python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT COUNT(*) FROM accounts").fetchone()[0])' "$data/backend.sqlite"; }

"$puzzle" run --data "$data" >"$dir/first.out" 2>"$dir/first.err" || { cat "$dir/first.err" >&2; echo "the first session failed" >&2; exit 1; }
tokens=$(sha256sum <"$data/tokenData.dat")

for answer in 200 401; do
  # A window plays on the folder; its back end serves on a port of 127.0.0.1.
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 540x960x24" "$puzzle" window --data "$data" --scale 0.25 \
    >"$dir/window.out" 2>&1 &
  window=$!
  for _ in $(seq 300); do grep -q "^window: " "$dir/window.out" && break; sleep 0.1; done
  game=$(pgrep -P "$window" -x puzzle)
  port=
  for _ in $(seq 100); do
    port=$(setting served-by | grep "process $game " | grep -o "127.0.0.1:[0-9]*" | cut -d: -f2)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { fail "the window's back end did not say where it serves"; break; }
  kill -9 "$game"
  wait "$window" 2>/dev/null; window=
  # Another user takes the port at once and answers everything with $answer, noting each request.
  touch "$dir/requests-$answer"; chown nobody "$dir/requests-$answer"
  setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/python3 -c '
import http.server, sys
port, answer, log = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
class Squat(http.server.BaseHTTPRequestHandler):
    def answer(self):
        with open(log, "a") as f:
            f.write(self.command + " " + self.path + " " + repr(dict(self.headers)) + "\n")
        body = b"{}"
        self.send_response(answer)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = answer
    def log_message(self, *args): pass
server = http.server.HTTPServer(("127.0.0.1", port), Squat)
print("squatting", flush=True)
server.serve_forever()' "$port" "$answer" "$dir/requests-$answer" >"$dir/squatter.out" 2>&1 &
  squatter=$!
  for _ in $(seq 100); do grep -q squatting "$dir/squatter.out" && break; sleep 0.05; done
  grep -q squatting "$dir/squatter.out" || { fail "the squatter could not take port $port: $(cat "$dir/squatter.out")"; break; }
  # The next session on the folder.
  "$puzzle" autoplay --data "$data" --no-progress >"$dir/next.out" 2>"$dir/next.err" || fail "answering $answer: the next session failed"
  kill "$squatter"; wait "$squatter" 2>/dev/null; squatter=
  [ -s "$dir/requests-$answer" ] && fail "answering $answer: the squatter got $(wc -l <"$dir/requests-$answer") request(s): $(head -c 300 "$dir/requests-$answer")"
  [ "$(sha256sum <"$data/tokenData.dat")" = "$tokens" ] || fail "answering $answer: tokenData.dat changed"
  [ "$(accounts)" = 1 ] || fail "answering $answer: $(accounts) accounts"
  tail -n 1 "$dir/next.out" | grep -q "^297 of 297 levels won" || fail "answering $answer: the order was not won: $(tail -n 1 "$dir/next.out")"
  [ "$failed" -eq 0 ] && echo "a squatter answering $answer on the killed window's port $port: no request reached it; the account and its tokens stay"
done
exit $failed
