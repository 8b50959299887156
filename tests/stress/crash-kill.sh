#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves a changing balance, then starts it
# again on the same data folder: the save must load as it is (never set aside as damaged) and hold
# a balance at least as high as the last one seen, since the script only ever adds coins.
#   crash-kill.sh BODYGUARD [KILLS]     (KILLS defaults to $BODYGUARD_CRASH_KILLS, else 200)
set -u
bin=$1
kills=${2:-${BODYGUARD_CRASH_KILLS:-200}}
data=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$data" "$work"' EXIT

# Thousands of one-coin gains, each saved at once: a run lasts far longer than any kill delay.
for _ in $(seq 5000); do echo "send GameManager SumaMonedas 1"; done >"$work/gains.script"
printf 'show MonedasText\n' >"$work/check.script"

balance() {
    "$bin" --headless --data-dir "$data" --script "$work/check.script" >"$work/out" 2>&1
    sed -n 's/^show: MonedasText .*text=": \(-\?[0-9]*\)".*/\1/p' "$work/out"
}

last=0
for i in $(seq "$kills"); do
    "$bin" --headless --data-dir "$data" --script "$work/gains.script" >/dev/null 2>&1 &
    pid=$!
    # 5 to 250 ms: before the first save, during start-up, and deep into the gains.
    sleep "0.$(printf '%03d' $((5 + RANDOM % 246)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    now=$(balance)
    if grep -q '^error:' "$work/out" || compgen -G "$data/datos.json.damaged-*" >/dev/null; then
        echo "kill $i: the save did not load as it was"; cat "$work/out"; ls -la "$data"; exit 1
    fi
    if [ -z "$now" ] || [ "$now" -lt "$last" ]; then
        echo "kill $i: balance '${now}' after a balance of $last had been saved"; cat "$work/out"; exit 1
    fi
    last=$now
done
echo "$kills kills, every save loaded; final balance $last"
