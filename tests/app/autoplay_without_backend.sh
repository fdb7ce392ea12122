#!/usr/bin/env bash
# A back end that fails at once (nothing listens on its port): the region stays unknown, so the
# consent screen is asked; the autoplay accepts it as a player would and plays the whole level
# order. What it prints labelled as a warning is a warning: no progress message among them.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$puzzle" autoplay --backend http://127.0.0.1:1 --no-progress >"$dir/out" 2>"$dir/err"
code=$?
tail -1 "$dir/out"
failed=0
if [ "$code" -ne 0 ]; then tail -15 "$dir/out" >&2; grep -v "^warning" "$dir/err" | head -10 >&2; echo "autoplay exited $code" >&2; failed=1; fi
grep -q "the consent is asked" "$dir/err" || { echo "the consent screen was not asked: the case did not arise" >&2; failed=1; }
if grep -E "^warning: .*(SENDING LOG EVENTS|ADJUST EVENT SENT|INITALIZING ADS|REQUESTING NOTIFICATION|GDPR COUNTRY)" "$dir/err" | head -3 >&2; then
  echo "progress messages printed as warnings" >&2; failed=1
fi
echo "$(grep -c "^warning:" "$dir/err") warning line(s)"
exit $failed
