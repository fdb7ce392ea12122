#!/usr/bin/env bash
# A data folder the program may not write (a first session's folder made read-only, its lock
# files among it, or without them): the session signs in on the back end it keeps in memory
# (its registration answered, no sign-in attempt refused for a lock file) and says
# that its progress is not kept.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
failed=0
# Root writes any file whatever its mode: the sessions on the read-only folder run without that right.
unprivileged=()
if [ "$(id -u)" -eq 0 ]; then unprivileged=(setpriv --inh-caps=-dac_override --bounding-set=-dac_override); fi

"$puzzle" run --data "$dir/first" >/dev/null 2>"$dir/first.err" || { cat "$dir/first.err" >&2; echo "the first session failed" >&2; exit 1; }
for locks in kept removed; do
  data=$dir/$locks
  cp -a "$dir/first" "$data"
  [ "$locks" = removed ] && find "$data" -name '*.lock' -delete
  chmod -R a-w "$data"
  "${unprivileged[@]}" "$puzzle" run --data "$data" >"$dir/$locks.out" 2>"$dir/$locks.err"
  code=$?
  echo "lock files $locks: exit $code; $(grep "^back-end start:" "$dir/$locks.out")"
  if grep -E "cannot be opened|cannot open its lock file|EnsureAuthenticated failed|Anonymous Login Error" "$dir/$locks.err" >&2; then
    echo "lock files $locks: the session did not sign in" >&2; failed=1
  fi
  grep -q "^back-end start: .*registration answered" "$dir/$locks.out" || { echo "lock files $locks: no registration was answered" >&2; failed=1; }
  grep -q "progress was not kept" "$dir/$locks.err" || { echo "lock files $locks: the unkept progress was not told" >&2; failed=1; }
  [ "$code" -ne 0 ] || { echo "lock files $locks: exit 0 although nothing was kept" >&2; failed=1; }
done
exit $failed
