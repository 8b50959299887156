#!/usr/bin/env bash
# Builds the game and runs it; arguments go to bodyguard (see bodyguard --help).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
dir=${BUILD_DIR:-$root/build}
exec "$dir/App/bodyguard" "$@"
