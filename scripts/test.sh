#!/usr/bin/env bash
# Builds everything and runs every test (unit suites and scenario scripts), $JOBS at a time (all
# cores by default).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$@"
dir=${BUILD_DIR:-$root/build}
ctest --test-dir "$dir" --output-on-failure -j "${JOBS:-$(nproc)}"
