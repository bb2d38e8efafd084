#!/usr/bin/env bash
# The recipe of README.md's "Your own case" (copy the example's keys, change
# them, let the editor type them and harlox run the case), taken from the
# README itself and typed twice, as a user does who comes back to change
# the case, with HOME a scratch folder. Both times the case and its reports
# must land in ~/mytow, the user's changed keys must survive the second
# copy, and nothing may appear in the source tree.
#
# The recipe runs from a stand-in of the source tree's top: the example's
# keys, the two built programs under build/apps/, and scripts/run, which
# the recipe calls to build them, as a script that does nothing (they are
# built).
#   readme_own_case_test.sh SOURCE_DIR VOSTREL HARLOX
set -uo pipefail

source_dir="$1" vostrel="$2" harlox="$3"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/harlox-readme-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The code blocks of the section, in order, each ended by a line "#END".
awk '
  /^## / { inside = ($0 == "## Your own case") }
  inside && /^      / { print substr($0, 7); code = 1; next }
  code { print "#END"; code = 0 }
' "$source_dir/README.md" >"$scratch/blocks"
blocks=$(grep -c '^#END$' "$scratch/blocks")
if [ "$blocks" -ne 2 ]; then
  echo "FAILED: the recipe of \"Your own case\" should be two code blocks (copy, then run); found $blocks" >&2
  exit 1
fi
awk -v dir="$scratch" '/^#END$/ { ++n; next } { print > (dir "/block" n + 1) }' "$scratch/blocks"
grep -q '^\./scripts/run --example' "$scratch/block1" || fail "the first block no longer starts by building the programs"

tree="$scratch/tree"
mkdir -p "$tree/scripts" "$tree/build/apps" "$scratch/home"
cp "$source_dir/scripts/example.keys" "$tree/scripts/example.keys"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/run"
chmod +x "$tree/scripts/run"
ln -s "$vostrel" "$tree/build/apps/vostrel"
ln -s "$harlox" "$tree/build/apps/harlox"
tree_before="$(cd "$tree" && find . | sort)"

# Typed twice, each time in a shell at the top of the source tree, as the
# README asks: the copy, the user's change (the first time: a note the
# editor does not type, which the second copy must not undo), the run.
change='# my own change'
{
  cat "$scratch/block1"
  echo "printf '%s\\n' '$change' >>~/mytow/mytow.keys"
  cat "$scratch/block2"
} >"$scratch/first.sh"
cat "$scratch/block1" "$scratch/block2" >"$scratch/again.sh"
for typed in first again; do
  (cd "$tree" && HOME="$scratch/home" bash "$scratch/$typed.sh" </dev/null >>"$scratch/out" 2>&1)
done

# Nothing but the two runs' status lines: no line of the recipe, nor the
# editor (a session that lost its keys), complained.
[ "$(cat "$scratch/out")" = $'status 0\nstatus 0' ] ||
  fail "the case should have run twice with status 0, with no complaint; the recipe printed:
$(cat "$scratch/out")"

tree_after="$(cd "$tree" && find . | sort)"
[ "$tree_after" = "$tree_before" ] || fail "the recipe wrote into the source tree:
$(diff <(echo "$tree_before") <(echo "$tree_after"))"
cmp -s "$tree/scripts/example.keys" "$source_dir/scripts/example.keys" || fail "the example's keys changed"

mytow="$scratch/home/mytow"
for f in mytow.keys editor.txt HARDAT LOWDAT HAROUT.ktxt MEANOUT.ktxt LOWOUT.ktxt RANOUT.ktxt TUGRAN.ktxt \
  BARGRAN.ktxt Diagnostics.ktxt; do
  [ -s "$mytow/$f" ] || fail "~/mytow/$f is missing or empty"
done
[ "$(tail -n 1 "$mytow/mytow.keys" 2>/dev/null)" = "$change" ] || fail "the second copy replaced the changed keys"
[ "$(tail -n 1 "$mytow/Diagnostics.ktxt" 2>/dev/null)" = " >>> Harlox run complete." ] ||
  fail "the run in ~/mytow did not complete"
# Only ~/mytow was written in the scratch home.
[ "$(ls -A "$scratch/home")" = "mytow" ] || fail "the recipe wrote elsewhere in HOME: $(ls -A "$scratch/home")"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "The recipe ran twice; the case and its reports are in ~/mytow, the source tree is as it was."
