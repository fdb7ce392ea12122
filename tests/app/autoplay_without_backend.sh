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
# The unreachable back end's own failures are logged as errors (the region lookup, the sign-in),
# so the verdict is the last line: every level won, none lost or stuck.
if ! tail -n 1 "$dir/out" | grep -q "^297 of 297 levels won, .*0 forced, 0 lost, 0 stuck, 0 not reached"; then
  tail -15 "$dir/out" >&2; grep -v "^warning" "$dir/err" | head -10 >&2; echo "autoplay exited $code" >&2; failed=1
fi
grep -q "the consent is asked" "$dir/err" || { echo "the consent screen was not asked: the case did not arise" >&2; failed=1; }
progress="^warning: .*(SENDING LOG EVENTS|ADJUST EVENT SENT|INITALIZING ADS|REQUESTING NOTIFICATION|GDPR COUNTRY)"
if grep -qE "$progress" "$dir/err"; then
  grep -E "$progress" "$dir/err" | head -3 >&2; echo "progress messages printed as warnings" >&2; failed=1
fi
echo "$(grep -c "^warning:" "$dir/err") warning line(s)"
exit $failed
