#!/usr/bin/env bash
# Plays the real program with a real mouse, from the splash through an advert to the first drop, and
# listens to what it mixes:  xvfb-run window_test.sh PROGRAM
set -euo pipefail
work=$(mktemp -d)
log=$work/log

# The graphics driver keeps memory to the end, which is not the game's leak.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/mix.raw \
  "$1" --verbose --data-dir "$work/data" 2>"$log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { cat "$log"; echo "FAILED: $1"; exit 1; }

# until_logged TEXT [ACTION...]: repeats the action, since a busy machine runs the game late.
until_logged() {
  local text=$1
  shift
  for _ in $(seq 400); do
    grep -q -- "$text" "$log" && return
    kill -0 $game 2>/dev/null || fail "the game ended before: $text"
    "${@:-true}"
    sleep 0.25
  done
  fail "never logged: $text"
}

# In stage units, in a window that is wider than the stage.
point_at() {
  xdotool mousemove --window "$window" $(awk "BEGIN { print int(400 + $1 * 60), int(300 - $2 * 60) }")
}
tap() { point_at "$1" "$2" && xdotool click 1; }
carry_cake() {
  point_at -0.3 2 && xdotool mousedown 1
  for y in 1 0 -1 -1.5; do sleep 0.05 && point_at -0.1 $y; done
  xdotool mouseup 1
}

until_logged "scene TRB_Splash"
window=$(xdotool search --sync --name "Pindlebox Cakes" | head -n 1)
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 800 600

until_logged "scene TRB_MainMenu"
until_logged "scene TRB_Loading" tap 0 -3.6
until_logged "Showing interstitial"
until_logged "scene TRB_Level_selection" tap 2.2 3.6 # the advert's cross
until_logged "particles Bubbles1" tap 1.7 -1.7
until_logged "scene TRB_L1_scene1"
until_logged "sound up_sound" carry_cake
until_logged "sound pop_upsound" tap -2.72 4.4
! grep -q "sound down_sound" "$log" || fail "the cake went back instead of staying on its board"
! grep -q " error " "$log" || fail "an error was logged"

sleep 1
kill $game
wait $game || fail "the game did not end cleanly"

# The music alone peaks at -18 dB and the effects at about -11.
peak() {
  sox -t raw -r 44100 -c 2 -b 16 -e signed "$work/mix.raw" -n "$@" stats 2>&1 |
    awk '/^Pk lev/ { print $4 == "-inf" ? -99 : int($4) }'
}
music=$(peak trim 0 3) all=$(peak)
echo "peaks: $music dB under the splash, $all dB in all"
((music > -40)) || fail "there is no music"
((all > -17)) || fail "there are no effects"
((all < 0)) || fail "the sound clips"
