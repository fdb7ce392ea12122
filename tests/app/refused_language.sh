#!/usr/bin/env bash
# A run refused for its language after its back end began to start (the embedded one opens its
# database meanwhile) ends with the refusal alone: exit code 1, no crash of the server's threads,
# and the folder's database left to the next session, which starts on it as usual.
set -u
puzzle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$puzzle" run --data "$dir/data" --lang zz >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -ne 1 ]; then cat "$dir/err" >&2; echo "the refused run ended with $rc, not 1" >&2; exit 1; fi
grep -q -- "--lang zz is no language of the game" "$dir/err" || { cat "$dir/err" >&2; echo "no refusal was told" >&2; exit 1; }
if grep -q "back end" "$dir/err"; then cat "$dir/err" >&2; echo "the refused run told of its back end" >&2; exit 1; fi

"$puzzle" run --data "$dir/data" >"$dir/out2" 2>"$dir/err2" || { cat "$dir/err2" >&2; echo "the next session failed" >&2; exit 1; }
if grep -q "back end" "$dir/err2"; then cat "$dir/err2" >&2; echo "the next session did not find the database free" >&2; exit 1; fi
grep -q "registration answered" "$dir/out2" || { cat "$dir/out2" >&2; echo "the next session's back end did not answer" >&2; exit 1; }
exit 0
