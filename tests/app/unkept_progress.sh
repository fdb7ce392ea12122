#!/usr/bin/env bash
# A data folder that takes no more bytes (a file size limit stands in for a full disk): the
# start still runs, says on stderr that the progress was not kept, exits non-zero, and closes
# its store without touching freed memory.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(
  # The program itself must not die of SIGXFSZ: the limit is the only thing set here.
  ulimit -f 16
  exec "$puzzle" run --data "$dir/data"
) >"$dir/out" 2>"$dir/err"
code=$?
cat "$dir/err" >&2
if [ "$code" -eq 0 ]; then echo "exit code 0 although nothing was kept" >&2; exit 1; fi
if [ "$code" -gt 128 ]; then echo "killed by signal $((code - 128))" >&2; exit 1; fi
grep -q "progress was not kept" "$dir/err" || { echo "no reason on stderr" >&2; exit 1; }
if grep -q "AddressSanitizer" "$dir/err"; then exit 1; fi
echo "exit code $code with the reason on stderr"
