#!/usr/bin/env bash
# Starts the game's real program in a window on a virtual X display, as a player would: it must
# draw its menu, take the back key and a click on the leave button, and then end by itself with
# its saves in place. It has no sound device, and must say so and play in silence.
#   real_window.sh GAME PROFILE
set -euo pipefail

game=$1
profile=$2
# The game's screen, and where its leave button lies on it from the top left.
readonly screen_width=720 screen_height=1280
readonly leave_x=496 leave_y=775
readonly patience=60

fail() {
  echo "FAIL real window: $*"
  [ -f "$folder/data/last-muster.log" ] &&
    grep -E '\[(warning|error|ENGINE ERROR)\]' "$folder/data/last-muster.log" | tail -n 20
  exit 1
}

for program in Xvfb xdotool; do
  command -v $program >/dev/null || fail "$program is missing"
done

folder=$(mktemp -d)
xvfb=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT

# The server writes its screen to a file, which is read back to see what the game drew.
Xvfb -displayfd 1 -screen 0 ${screen_width}x${screen_height}x24 -fbdir "$folder" -nolisten tcp \
  >"$folder/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$folder/display" ] && break
  sleep 0.1
done
display=$(head -n 1 "$folder/display")
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=:$display

mkdir -p "$folder/data" "$folder/config"
cp -r "$profile"/. "$folder/data/"
# The sound library is left no way out, as on a machine without speakers or a sound server.
XDG_CONFIG_HOME="$folder/config" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=none "$game" \
  --data-dir "$folder/data" \
  >"$folder/output" 2>&1 &
game_pid=$!

window=$(timeout $patience xdotool search --sync --name '^Last Muster$' | head -n 1) ||
  fail "no window showed within $patience s: $(cat "$folder/output")"
# No window manager places or focuses it, so this does.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" $screen_width $screen_height \
  windowfocus --sync "$window"

# The number of different colours on the virtual screen; a blank one has one.
colours() {
  local file=$folder/Xvfb_screen0
  # The pixels follow the header and its colour map (XWD: both lengths are big-endian words).
  local header colours_count
  header=$(od -An -tu1 -N4 "$file" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  colours_count=$(od -An -tu1 -j76 -N4 "$file" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  tail -c +$((header + colours_count * 12 + 1)) "$file" | od -An -v -tx4 -w4 | sort -u | wc -l
}

drawn=0
for _ in $(seq $patience); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at the start: $(cat "$folder/output")"
  drawn=$(colours)
  [ "$drawn" -ge 64 ] && break
  sleep 1
done
[ "$drawn" -ge 64 ] || fail "the screen stayed blank ($drawn colours) for $patience s"
echo "the game drew $drawn colours"

# The menu takes a few seconds to open behind the loading cover; until the leave popup shows, the
# back key closes whatever opened first, and a click beside the popup lands on the map.
for _ in $(seq 10); do
  sleep 3
  xdotool key --window "$window" Escape
  sleep 1.5
  xdotool mousemove --window "$window" $leave_x $leave_y click 1
  for _ in $(seq 20); do
    kill -0 "$game_pid" 2>/dev/null || break 2
    sleep 0.2
  done
done

status=0
if kill -0 "$game_pid" 2>/dev/null; then
  fail "the game did not end after the back key and a click on its leave button"
fi
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$folder/output")"
if grep -q 'ENGINE ERROR' "$folder/data/last-muster.log"; then
  fail "the game logged engine errors"
fi
[ -s "$folder/data/PlayerDataManage.json" ] || fail "the profile's save file is gone"
grep -q 'No sound device: playing in silence' "$folder/output" ||
  fail "the game did not say that it plays in silence: $(cat "$folder/output")"
echo "the game left by its leave button and ended cleanly"
