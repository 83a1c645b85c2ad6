#!/usr/bin/env bash
# Opening the window is not the app leaving the screen. SDL remakes a window for the renderer it puts
# on it, hiding it first; a window hidden on the way must not reach the game as a trip to the
# background, which saves and pauses the sound before the first frame is drawn.
#   first_frame_x11_test.sh GAME
set -uo pipefail
game=$1
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing (scripts/deps test installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp" \
  "$game" --data-dir "$work/data" --seconds 1 --trace "$work/trace" >"$work/log" 2>&1
status=$?
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[[ $status == 0 ]] || fail "the game ended with $status: $(tail -n 5 "$work/log")"
# The run's last frame says how many there were: the window was open and drew.
grep -q '"text":"window loop: [1-9][0-9]* frames' "$work/trace" || fail "no frames in the window: $(tail -n 3 "$work/trace")"
paused=$(grep -c '"kind":"sound","op":"pause"' "$work/trace")
[[ $paused == 0 ]] || fail "the sound paused $paused times in a run that never left the screen: $(grep -m1 '"op":"pause"' "$work/trace")"
saves=$(grep -c '"kind":"save"' "$work/trace")
[[ $saves == 1 ]] || fail "$saves saves in a run that only saves at its end: $(grep '"kind":"save"' "$work/trace" | head -n 3)"
if ((failures > 0)); then exit 1; fi
echo "the window opened, drew its frames and saved once, at the end, without a pause"
