#!/usr/bin/env bash
# Whatever the back end does (unreachable, stalling, failing, answering slowly), the program ends
# within the bound of its wait for the start's back-end requests (2 s of wall time) of reaching
# the home screen, says when the back end was not reachable, and says what it left unsent or
# unanswered.
# (The bound checked is 3 s of wall time past that wait, and what loading and exiting took the
# unreachable run, which waits for nothing: a sanitizer build on a loaded machine spends seconds
# there, beside the program's own 40 ms or so.)
set -u
puzzle=$1
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; rm -rf "$dir"' EXIT
failed=0
overhead=0
for mode in unreachable stall fail slow; do
  url=http://127.0.0.1:1
  if [ "$mode" != unreachable ]; then
    python3 "$here/hostile_server.py" "$mode" >"$dir/port" &
    server=$!
    for _ in $(seq 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
    url=http://127.0.0.1:$(head -1 "$dir/port")
  fi
  start=$(date +%s%N)
  "$puzzle" run --backend "$url" >"$dir/out" 2>"$dir/err"
  code=$?
  total=$(( ($(date +%s%N) - start) / 1000000 ))
  home=$(grep -o '([0-9.]* ms wall)' "$dir/out" | tr -dc '0-9.' | cut -d. -f1)
  [ -n "$server" ] && { kill $server 2>/dev/null; wait $server 2>/dev/null; server=; }
  echo "$mode: home after ${home:-?} ms, exit after $total ms, code $code"
  if [ "$code" -ne 0 ] || [ -z "$home" ] || [ $((total - home)) -ge $((5000 + overhead)) ]; then failed=1; tail -5 "$dir/err" >&2; fi
  [ "$mode" = unreachable ] && [ -n "$home" ] && overhead=$((total - home))
  if [ "$mode" = unreachable ] && ! grep -q "was not reachable" "$dir/err"; then
    echo "no line says the back end was not reachable" >&2; failed=1
  fi
  # A back end that holds the answers of requests it has read leaves them unanswered at the exit:
  # the program says so. (On a loaded machine a run may reach home before any request is sent.)
  if { [ "$mode" = stall ] || [ "$mode" = slow ]; } && grep -q "^request" "$dir/port" &&
    ! grep -q "were not sent or not answered before the exit" "$dir/err"; then
    echo "$mode: no line says what was not sent or answered" >&2; failed=1
  fi
done
exit $failed
