#!/usr/bin/env bash
# The save store copies its log into its file during play: over the whole level order on disk
# the log (prefs.sqlite-wal) stays under 8 MB at every moment sampled, and on a 4 MB disk (a
# tmpfs of that size, which needs root; else a 4 MB file size limit stands in) the autoplay wins
# every level without a failed write and the next start begins after the last level.
set -u
puzzle=$1
dir=$(mktemp -d)
mounted=
trap '[ -n "$mounted" ] && umount "$mounted"; rm -rf "$dir"' EXIT
failed=0

# Samples the log's size every 20 ms while the autoplay plays on $1: sets code and largest.
play_sampling() {
  local data=$1 size pid
  largest=0
  "${limit[@]}" "$puzzle" autoplay --no-progress --data "$data" >"$dir/out" 2>"$dir/err" &
  pid=$!
  while kill -0 $pid 2>/dev/null; do
    size=$(stat -c %s "$data/prefs.sqlite-wal" 2>/dev/null || echo 0)
    [ "$size" -gt "$largest" ] && largest=$size
    sleep 0.02
  done
  wait $pid
  code=$?
}

limit=()
play_sampling "$dir/disk"
echo "on disk: autoplay exit $code, the log at most $largest bytes"
[ "$code" -eq 0 ] || { tail -3 "$dir/out" >&2; failed=1; }
[ "$largest" -lt $((8 * 1024 * 1024)) ] || { echo "the log grew to $largest bytes" >&2; failed=1; }

small=$dir/small
mkdir -p "$small"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=4m tmpfs "$small" 2>/dev/null; then
  mounted=$small
  what="a 4 MB disk"
else
  limit=(bash -c 'ulimit -f 4096 && exec "$@"' limit)  # 4 MB for each file alone
  what="a 4 MB file size limit"
fi
play_sampling "$small/data"
"$puzzle" run --data "$small/data" >"$dir/next" 2>"$dir/next.err"
reached=$(grep -o "LastReachedLevel: [0-9]*" "$dir/next" | tr -dc '0-9')
echo "$what: autoplay exit $code, $(tail -1 "$dir/out" | cut -d';' -f1); the next start at level ${reached:-?}"
if [ "$code" -ne 0 ]; then tail -3 "$dir/out" >&2; grep -v "^warning" "$dir/err" | head -5 >&2; failed=1; fi
grep -q "was not kept" "$dir/err" "$dir/next.err" && { echo "progress was not kept" >&2; failed=1; }
[ "${reached:-0}" -gt 297 ] || { echo "the next start is not past the 297 levels won" >&2; failed=1; }
exit $failed
