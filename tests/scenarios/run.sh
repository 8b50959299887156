#!/usr/bin/env bash
# Runs one scenario script against the bodyguard executable in a fresh data folder.
# Header lines in the script tune the run:
#   #! args: --scene Nivel1        extra command-line options
#   #! exit: 1                     the expected exit status (default 0)
#   #! output: TEXT                a line fragment that standard output must contain (repeatable)
#   #! no-output: TEXT             a fragment that must not appear
#   #! setup: NAME                 copies tests/scenarios/data/NAME/* into the data folder first
#   #! env: NAME=VALUE             an environment variable of the run (repeatable)
# Runs write numbers in the "C" culture unless an env line says otherwise.
set -u
bin=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
args=$(sed -n 's/^#! args: //p' "$script" | tr '\n' ' ')
want=$(sed -n 's/^#! exit: //p' "$script" | head -1)
want=${want:-0}
for setup in $(sed -n 's/^#! setup: //p' "$script"); do
    cp -r "$(dirname "$script")/data/$setup/." "$data/"
done
environment=(LC_ALL=C)
while IFS= read -r assignment; do
    environment+=("$assignment")
done < <(sed -n 's/^#! env: //p' "$script")
# shellcheck disable=SC2086
env "${environment[@]}" "$bin" --headless --data-dir "$data" --script "$script" $args >"$data/.stdout" 2>"$data/.stderr"
rc=$?
fail=0
if [ "$rc" != "$want" ]; then
    echo "exit status $rc, expected $want"
    fail=1
fi
while IFS= read -r line; do
    grep -qF -- "$line" "$data/.stdout" || { echo "missing output: $line"; fail=1; }
done < <(sed -n 's/^#! output: //p' "$script")
while IFS= read -r line; do
    grep -qF -- "$line" "$data/.stdout" && { echo "unexpected output: $line"; fail=1; }
done < <(sed -n 's/^#! no-output: //p' "$script")
if [ "$fail" != 0 ]; then
    echo "--- stdout"; tail -n 60 "$data/.stdout"; echo "--- stderr"; cat "$data/.stderr"
fi
exit $fail
