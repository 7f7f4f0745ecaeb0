#!/usr/bin/env bash
# The real game in a window of the test's X server, worked by xdotool as a person would: a coin, the
# start button, a burst of shots at the pointer in the first stage, and Esc. It must take the coin,
# spend the credit on the start, and end with status 0.
#
#   real_game.sh HVZGAME
set -euo pipefail
game=$1
command -v xdotool >/dev/null || { echo "xdotool is missing: scripts/install-packages test"; exit 77; }
# A display of its own, so that no other window takes the keys or is found for the game's.
if [[ -z ${HVZ_OWN_DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
    HVZ_OWN_DISPLAY=1 exec xvfb-run -a --server-args='-screen 0 1360x768x24' "$0" "$@"
fi

state=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$state"
}
trap cleanup EXIT

# The bookkeeping at the head of the history record (game/core/backup_records.h), after the
# region's checksum and name: the coins ever paid, and the credits paid for and not yet played.
readonly kCoinsAt=12
readonly kCreditsAt=$((12 + 1348))
field() {
    [[ -f $state/sram.bin ]] || { echo -1; return; }
    od -An -tu4 -j"$1" -N4 "$state/sram.bin" | tr -d ' '
}
# Waits up to $3 seconds for the field at $1 to read $2.
await() {
    local tries=$(($3 * 10))
    while ((tries-- > 0)); do
        [[ $(field "$1") == "$2" ]] && return 0
        sleep 0.1
    done
    echo "the field at $1 reads $(field "$1"), not $2" >&2
    return 1
}

"$game" --windowed --state "$state" >"$state/out" 2>"$state/errors" &
pid=$!
window=$(timeout 60 xdotool search --sync --class hvzgame | head -1)
xdotool windowfocus --sync "$window"

xdotool key --window "$window" 5
await $kCoinsAt 1 20
await $kCreditsAt 1 5
xdotool key --window "$window" 1
await $kCreditsAt 0 20

# The stage loads, and its opening begins; then the gun fires at the pointer, here and there.
sleep 15
for spot in "680 384" "400 300" "900 500"; do
    read -r x y <<<"$spot"
    xdotool mousemove --window "$window" "$x" "$y"
    for _ in 1 2 3 4 5; do
        xdotool click --window "$window" 1
        sleep 0.1
    done
done
kill -0 "$pid" || { echo "the game ended before Esc:" >&2; cat "$state/errors" >&2; exit 1; }

xdotool key --window "$window" Escape
status=0
timeout 60 tail --pid="$pid" -f /dev/null || { echo "the game did not end after Esc" >&2; exit 1; }
wait "$pid" || status=$?
pid=
if ((status != 0)); then
    echo "the game ended with status $status:" >&2
    cat "$state/errors" >&2
    exit 1
fi
