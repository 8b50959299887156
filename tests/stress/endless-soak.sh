#!/usr/bin/env bash
# The endless mode played for a long time: the player takes the endless job and shoots enemy after
# enemy (one aimed shot each, as fast as the pistol fires) until KILLS have fallen. Then the points
# and the record must show KILLS or more, nothing may have logged an `error:` line or a sanitizer
# report, and the resident memory must have grown by at most 5 % since a tenth of the kills (or the
# first 100, whichever comes later).
#   endless-soak.sh BODYGUARD [KILLS] [FPS]   (KILLS defaults to $BODYGUARD_SOAK_KILLS, else 300)
set -u
bin=$1
kills=${2:-${BODYGUARD_SOAK_KILLS:-300}}
fps=${3:-60}
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The job save's pistol, with rounds for every shot of the run and a hit that fells any enemy (each
# one comes back stronger in this mode).
sed -e 's/"BalasTotales":[0-9]*/"BalasTotales":1000000/' -e 's/"DanoPistola":[0-9.]*/"DanoPistola":1000000/' "$here/../scenarios/data/job-balas/datos.json" >"$data/datos.json"

# Under AddressSanitizer freed memory waits in a quarantine of up to 256 MB before reuse, which
# would read as growth; a small one still catches a use after a recent free.
export ASAN_OPTIONS="quarantine_size_mb=4${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
coproc GAME { exec "$bin" --headless --data-dir "$data" --fps "$fps" --script - 2>"$data/.stderr"; }
pid=$GAME_PID
out=$data/.stdout
: >"$out"
# A game that has ended takes nothing more (bash drops its pipes then).
send() { [ -n "${GAME[1]:-}" ] && printf '%s\n' "$@" >&"${GAME[1]}"; }
# Waits for the next `show` line of OBJECT and prints its text.
shown() {
    local line
    while [ -n "${GAME[0]:-}" ] && IFS= read -r -t 600 line <&"${GAME[0]}"; do
        printf '%s\n' "$line" >>"$out"
        case $line in "show: $1 "*) sed -n 's/.*text="[^0-9]*\([0-9]*\)".*/\1/p' <<<"$line"; return 0 ;; esac
    done
    return 1
}
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$pid/status" 2>/dev/null; }

send "frames 3" "wait 4" "tap BotonDificultad5" "wait 1" "expect-scene Nivel1" "walk-to Clientes" \
    "tap BotonHablarCliente" "tap BotonAceptarTrabajo"
points=0
early=
shots=0
# The memory to compare with: at a tenth of the kills, and not before the first 100, by when the
# allocator's caches (and, under AddressSanitizer, its quarantine) have filled.
baseline=$((kills / 10 > 100 ? kills / 10 : 100))
# Rounds of 50 shots; a shot that finds a rat or a cookie nearer than an enemy kills nothing, so
# and enemies come a few at a time, the run goes on until the points are there, up to ten shots a kill.
while [ "$points" -lt "$kills" ] && [ "$shots" -lt $((10 * kills + 500)) ]; do
    for _ in $(seq 50); do send "aim Enemy" "tap BotonDisparar" "wait 0.25"; done
    shots=$((shots + 50))
    send "show HordaActualText"
    points=$(shown HordaActualText) || { echo "the game stopped answering after $shots shots"; points=0; break; }
    points=${points:-0}
    if [ -z "$early" ] && [ "$points" -ge "$baseline" ]; then early=$(rss); fi
done
late=$(rss)
send "show HordaRecordText"
record=$(shown HordaRecordText)
send "quit"
if [ -n "${GAME[1]:-}" ]; then
    exec {GAME[1]}>&-
    cat <&"${GAME[0]}" >>"$out"
fi
wait "$pid"
rc=$?

fail=0
echo "kills $points, record ${record:-?}, shots $shots; resident memory ${early:-?} kB after $baseline kills, ${late:-?} kB at the end"
[ "$rc" = 0 ] || { echo "exit status $rc"; fail=1; }
[ "$points" -ge "$kills" ] || { echo "points $points, expected $kills or more"; fail=1; }
[ "${record:-0}" -ge "$kills" ] || { echo "record ${record:-none}, expected $kills or more"; fail=1; }
if grep -qE 'error:|ERROR: |Sanitizer' "$out" "$data/.stderr"; then
    echo "errors logged:"; grep -hE 'error:|ERROR: |Sanitizer' "$out" "$data/.stderr" | head -20; fail=1
fi
if [ -n "$early" ] && [ -n "$late" ] && [ "$late" -gt $((early + early / 20)) ]; then
    echo "resident memory grew from $early kB to $late kB"; fail=1
fi
[ "$fail" = 0 ] || { echo "--- stderr"; tail -n 40 "$data/.stderr"; }
exit $fail
