#!/usr/bin/env bash
# Plays a whole day, then the rest of another on the same save, entering through scene select.
# Usage: days.sh AUTOPLAYER MODE FPS FROM...
set -euo pipefail
autoplay=$1 mode=$2 fps=$3
shift 3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() {
    local fields=$1 result
    shift
    result=$("$autoplay" day --data "$data" --fps "$fps" "$@" | tail -n 1)
    echo "$result"
    [[ $result == *"\"fields\":[$fields],\"events\":12,\"photos\":7,\"errors\":0}" ]]
}

day=100,210,220,230,310,400,410,500,501,502,503
declare -A first=([noon]=210 [evening]=310 [night]=410 [morning]=500)
# The swipe mode has no head tracking to check.
[[ $mode == swipe ]] && check= || check=1,

play "$check$day" --mode "$mode"
for from in "$@"; do
    # No mode is given: the saved one must hold.
    play "$check${first[$from]}${day#*"${first[$from]}"}" --from "$from"
done
