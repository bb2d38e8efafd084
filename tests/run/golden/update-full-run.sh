#!/usr/bin/env bash
# Rewrites the goldens of the whole-run tests (tests/run/full_run_test.cpp)
# from the runs of a build: every report of the base run, and of each other
# variant only the reports that differ from the base run's. The export
# variants get none: their reports must equal those of the variant they
# repeat with the export (the base run, the barge as an anchor). Review the result
# with "git diff tests/run/golden/full_run" before committing it.
#   tests/run/golden/update-full-run.sh [BUILD_DIR]   (default: build)
# Every other check of the whole-run tests must pass first.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${1:-$root/build}"
goldens="$here/full_run"
runs="$(mktemp -d)"
trap 'rm -rf "$runs"' EXIT

if ! HARLOX_KEEP_FULL_RUNS="$runs" "$build/tests/run_tests" --gtest_filter='*FullRuns.*' >"$runs/log" 2>&1; then
  cat "$runs/log" >&2
  echo "The whole-run tests fail apart from their goldens; nothing rewritten." >&2
  exit 1
fi

# The reports of a run folder: its .ktxt files but the console.
reports() { (cd "$1" && ls -1 -- *.ktxt | grep -vx 'Diagnostics.ktxt'); }

rm -rf "$goldens"
mkdir -p "$goldens/base"
for r in $(reports "$runs/base"); do cp "$runs/base/$r" "$goldens/base/$r"; done
for dir in "$runs"/*/; do
  variant="$(basename "$dir")"
  case "$variant" in base | *export) continue ;; esac
  for r in $(reports "$dir"); do
    if ! cmp -s "$dir/$r" "$goldens/base/$r" 2>/dev/null; then
      mkdir -p "$goldens/$variant"
      cp "$dir/$r" "$goldens/$variant/$r"
    fi
  done
done
echo "Rewritten: $goldens (review with git diff)."
