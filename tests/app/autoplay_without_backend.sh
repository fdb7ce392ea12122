#!/usr/bin/env bash
# A back end that fails at once (nothing listens on its port) and one that takes every
# connection and never answers: the region stays unknown, so the consent screen is asked; the
# autoplay accepts it as a player would and plays the whole level order, with no level "with
# errors" for what the game handles (the failed region lookup, requests that get no answer), and
# exits 0. What it prints labelled as a warning is a warning: no progress message among them.
set -u
puzzle=$1
dir=$(mktemp -d)
silent=
trap '[ -n "$silent" ] && kill "$silent" 2>/dev/null; rm -rf "$dir"' EXIT
failed=0

# Takes every connection on a free port of its own, reads nothing and answers nothing.
python3 -c '
import socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(256)
print(s.getsockname()[1], flush=True)
held = []
while True:
    held.append(s.accept()[0])' >"$dir/port" &
silent=$!
for _ in $(seq 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
[ -s "$dir/port" ] || { echo "the silent back end did not start" >&2; exit 1; }

for backend in refused silent; do
  case $backend in
    refused) address=http://127.0.0.1:1 ;;
    silent) address=http://127.0.0.1:$(cat "$dir/port") ;;
  esac
  timeout 120 "$puzzle" autoplay --backend "$address" --no-progress >"$dir/out" 2>"$dir/err"
  code=$?
  echo "$backend: exit $code; $(tail -n 1 "$dir/out" | cut -d';' -f1)"
  if [ "$code" -ne 0 ] || ! tail -n 1 "$dir/out" | grep -q "^297 of 297 levels won, .*0 forced, 0 lost, 0 stuck, 0 not reached, 0 with errors"; then
    tail -15 "$dir/out" >&2; grep -v "^warning" "$dir/err" | head -10 >&2; failed=1
  fi
  grep -q "the consent is asked" "$dir/err" || { echo "$backend: the consent screen was not asked: the case did not arise" >&2; failed=1; }
  progress="^warning: .*(SENDING LOG EVENTS|ADJUST EVENT SENT|INITALIZING ADS|REQUESTING NOTIFICATION|GDPR COUNTRY)"
  if grep -qE "$progress" "$dir/err"; then
    grep -E "$progress" "$dir/err" | head -3 >&2; echo "$backend: progress messages printed as warnings" >&2; failed=1
  fi
  echo "$backend: $(grep -c "^warning:" "$dir/err") warning line(s)"
done
exit $failed
