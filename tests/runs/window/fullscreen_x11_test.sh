#!/usr/bin/env bash
# Fullscreen as a player toggles it, on a virtual X screen of 1366 x 768: once on a bare X server (no
# window manager to answer the request) and once under openbox. F11 and Alt+Enter are real key presses
# sent through the X server; the window's real place and size are read back from the server.
#   fullscreen_x11_test.sh GAME
set -uo pipefail
game=$1
for tool in Xvfb xdotool xwininfo xprop xdpyinfo openbox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps test installs it)"; exit 1; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The running game's window, asked for anew each time: SDL may replace the window it first made (to
# give its renderer another kind), and a game that was just stopped may still have one on the screen.
game_window() {
  xdotool search --all --onlyvisible --pid "$game_pid" --name '^Tottertop$' 2>/dev/null | tail -1
}
# The game window's geometry as the X server has it: "WxH+X+Y", or nothing while it has none.
geometry() {
  local window
  window=$(game_window)
  [[ -n "$window" ]] || return 0
  xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {if (w) print w "x" h "+" x "+" y}'
}
# Waits up to 10 s for the game's window to have `want`; true when it does.
await_geometry() {
  for _ in $(seq 100); do
    [[ "$(geometry)" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
remembered() { grep -o '"windowFullscreen":{"type":"int","value":[0-9]*' "$1/prefs.json" 2>/dev/null | grep -o '[0-9]*$'; }

# Starts the game on $DISPLAY with data folder $1 and waits up to 60 s (a sanitizer build on a busy
# machine starts slowly) for its window to be on the screen with a geometry, and then for its first
# frames; false, with what was there, when none appeared.
start_game() {
  ASAN_OPTIONS=detect_leaks=0 "$game" --data-dir "$1" --seconds 150 >>"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  for _ in $(seq 600); do
    if [[ -n "$(geometry)" ]]; then
      sleep 1
      return 0
    fi
    sleep 0.1
  done
  echo "on DISPLAY=$DISPLAY the game (pid $game_pid, $(kill -0 "$game_pid" 2>/dev/null && echo running || echo gone))" \
    "has no window; windows named Tottertop: $(xdotool search --name '^Tottertop$' 2>/dev/null | tr '\n' ' ')"
  return 1
}
stop_game() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
}
# Waits up to 5 s for the data folder $1 to remember fullscreen as $2 (the save is written in the
# background).
await_remembered() {
  for _ in $(seq 50); do
    [[ "$(remembered "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  return 1
}
# Presses the keys $2 in the game's window, given the focus (by hand without a window manager).
press() {
  local window
  window=$(game_window)
  if [[ $1 == none ]]; then xdotool windowfocus --sync "$window"; else xdotool windowactivate --sync "$window"; fi
  xdotool key --clearmodifiers "$2"
}

full=1366x768+0+0
for wm in none openbox; do
  # A number of its own, far from :0 (a window under openbox on the :0 that -displayfd hands out never
  # showed here) and from the :9x that people pick by hand.
  number=150
  while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb-$wm.log" 2>&1 &
  pids+=($!)
  export DISPLAY=:$number
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { fail "$wm: Xvfb did not start on $DISPLAY"; continue; }
  if [[ $wm == openbox ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    # openbox names itself before it has finished starting, and a window mapped in between is never
    # managed: wait for the list of clients it keeps, which it sets up last.
    for _ in $(seq 200); do xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'WINDOW\|window' && break; sleep 0.1; done
  fi
  data=$work/data-$wm
  mkdir -p "$data"
  if ! start_game "$data"; then
    fail "$wm: no window appeared"
    continue
  fi
  windowed=$(geometry)
  [[ "$windowed" != "$full" ]] || fail "$wm: the first window already fills the screen"

  press $wm F11
  await_geometry "$full" || fail "$wm: after F11 the window is $(geometry), not $full"
  await_remembered "$data" 1 || fail "$wm: fullscreen was not remembered with the progress ($(remembered "$data"))"
  press $wm F11
  await_geometry "$windowed" || fail "$wm: after F11 again the window is $(geometry), not $windowed"
  press $wm alt+Return
  await_geometry "$full" || fail "$wm: after Alt+Enter the window is $(geometry), not $full"

  # The next start opens in fullscreen, as the player left it.
  stop_game
  if ! start_game "$data"; then
    fail "$wm: no window appeared on the second start"
    continue
  fi
  await_geometry "$full" || fail "$wm: the second start's window is $(geometry), not $full"
  stop_game
  echo "$wm: windowed $windowed, fullscreen $full (F11, Alt+Enter, and on the next start)"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  pids=()
done
[[ $failures -eq 0 ]] || { echo "--- the game's output"; cat "$work/game.log"; exit 1; }
echo "fullscreen fills the screen with and without a window manager"
