#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with $JOBS jobs (all cores by default); extra
# arguments go to cmake's configure step.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
dir=${BUILD_DIR:-$root/build}
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S "$root" -B "$dir" -DBODYGUARD_WERROR=$werror "$@" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
