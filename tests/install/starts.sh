#!/usr/bin/env bash
# Installs the game from the build in $1 into a folder of the test's own and starts it twice, each
# time until it shows its warning screen, as a user who may not write the installed folder
# ($2 = shared, as under /usr/local) or as the one who installed it (own, as under ~/.local).
# Neither start writes anything under the prefix; the first keeps the shaders that it compiles in
# the user's cache folder, and the second rewrites none of them.
set -euo pipefail

build=$1
owner=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/hvzinstall-XXXXXX")
# The draft of a compiled shader, as a game that runs from the build leaves it for a moment.
draft=$build/run/shader/Cg/ps/ps_C.asm_gl.$$
trap 'rm -f "$draft"; chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
    echo "$*" >&2
    exit 1
}

echo draft >"$draft"
cmake --install "$build" --prefix "$prefix" >/dev/null
rm "$draft"
[[ -z $(find "$prefix" -name '*.asm_gl.*') ]] || fail "the install took a draft along"
# Copies that the build's own runs left would spare the first start its compiles.
find "$prefix" -name '*.asm_gl' -delete
mkdir "$work/cache" "$work/home"

run=()
if [[ $owner == own ]]; then
    [[ -w $prefix/libexec/hvzgame/shader ]] || fail "the installed folder cannot be written by its owner"
elif [[ $(id -u) == 0 ]]; then
    # The superuser may write anywhere, so the game runs as nobody, who may read the display.
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    if [[ -n ${XAUTHORITY:-} ]]; then
        cp "$XAUTHORITY" "$work/display-key"
        export XAUTHORITY=$work/display-key
    fi
    chmod -R a+rX "$work"
    chown nobody "$work/cache" "$work/home"
else
    chmod -R a-w "$prefix"
fi

# Names, sizes, times and inodes of everything under the folder, so that a file written again in
# place or made and removed shows as well as a new one.
snapshot() {
    find "$1" -printf '%P %y %s %T@ %i\n' | sort
}

start() {
    local state=$work/$1
    mkdir "$state"
    [[ ${#run[@]} == 0 ]] || chown nobody "$state"
    "${run[@]}" env HOME="$work/home" XDG_CACHE_HOME="$work/cache" \
        "$prefix/bin/hvzgame" --windowed --state "$state" >"$state.log" 2>&1 &
    local game=$!
    for ((tenths = 0; tenths < 1800; ++tenths)); do
        [[ ! -e $state/warning-shown.mark ]] && kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM "$game" 2>/dev/null || true
    local status=0
    wait "$game" || status=$?
    [[ -e $state/warning-shown.mark ]] ||
        fail "the game started in $1 did not reach its warning screen:$(cat "$state.log")"
    [[ $status == 0 ]] || fail "the game started in $1 ended with status $status:$(cat "$state.log")"
}

installed=$(snapshot "$prefix")
start first
[[ -d $work/cache/hvzgame ]] || fail "the first start kept nothing in the user's cache folder"
cached=$(snapshot "$work/cache/hvzgame")
programs=$(find "$work/cache/hvzgame" -name '*.asm_gl' | wc -l)
sources=$(find "$prefix/libexec/hvzgame/shader" "$prefix/libexec/hvzgame/extraShader" \
    -path '*/ps/*.cg' | wc -l)
((programs > 0 && programs >= sources)) ||
    fail "the first start kept $programs compiled shaders in the user's cache, for $sources fragment programs"
start second
[[ $(snapshot "$prefix") == "$installed" ]] ||
    fail "the starts wrote under the prefix:"$'\n'"$(diff <(echo "$installed") <(snapshot "$prefix"))"
[[ $(snapshot "$work/cache/hvzgame") == "$cached" ]] ||
    fail "the second start wrote the cache again:"$'\n'"$(diff <(echo "$cached") <(snapshot "$work/cache/hvzgame"))"
