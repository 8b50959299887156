#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or $BUILD_DIR) and runs each
# for SECONDS (default 60) on a copy of its seed corpus, so the repository's seeds stay as they
# are. Exits non-zero when a target finds a fault; the input that shows it is left in the build
# folder (crash-*, leak-*, timeout-*). Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" fuzz
dir=${BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_settings fuzz_save_record fuzz_legacy_save fuzz_script)
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DBODYGUARD_FUZZ=ON -DBODYGUARD_TESTS=OFF \
    -DBODYGUARD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"
status=0
passed=0
failed=0
for t in "${targets[@]}"; do
    corpus="$dir/corpus/${t#fuzz_}"
    mkdir -p "$corpus"
    cp -n "$root/fuzz/corpus/${t#fuzz_}"/* "$corpus/" 2>/dev/null || true
    echo "== $t for ${seconds}s"
    (cd "$dir" && "./fuzz/$t" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 \
        "$corpus") && passed=$((passed + 1)) || { status=1; failed=$((failed + 1)); }
done
echo "fuzz: $passed passed, $failed failed"
exit $status
