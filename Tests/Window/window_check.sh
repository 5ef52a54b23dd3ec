#!/usr/bin/env bash
# Plays the demo in a real window on a virtual display (Xvfb) for a few seconds, drives it with scripted keyboard and
# mouse input through the X server (xdotool), dumps the window before and after (xwd) and checks the screenshots.
# Usage: Tests/Window/window_check.sh <output dir> <command that plays in a window...>
# The command gets -WindowSeconds and -ResX/-ResY appended; the screenshots stay in the output dir as PNG files.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
WIDTH=1280
HEIGHT=720
SECONDS_OPEN=12

exec 3> "$OUT/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp > "$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
HOST_PID=""
cleanup() {
	[ -n "$HOST_PID" ] && kill "$HOST_PID" 2>/dev/null || true
	kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
	[ -s "$OUT/display" ] && break
	sleep 0.1
done
if [ ! -s "$OUT/display" ]; then
	cat "$OUT/xvfb.log"
	echo "window check: FAILED: the virtual display did not start"
	exit 1
fi
export DISPLAY=":$(head -n 1 "$OUT/display")"
exec 3>&-
export SDL_AUDIODRIVER=dummy

"$@" -WindowSeconds="$SECONDS_OPEN" -ResX="$WIDTH" -ResY="$HEIGHT" > "$OUT/host.log" 2>&1 &
HOST_PID=$!
# The window counts once the same one has been there for half a second; the command may build the program first.
WINDOW=""
SEEN=""
for _ in $(seq 3600); do
	WINDOW="$(xdotool search --onlyvisible --name "Pellmoor" 2>/dev/null | head -n 1 || true)"
	[ -n "$WINDOW" ] && [ "$WINDOW" = "$SEEN" ] && break
	SEEN="$WINDOW"
	WINDOW=""
	kill -0 "$HOST_PID" 2>/dev/null || break
	sleep 0.5
done
if [ -z "$WINDOW" ]; then
	tail -n 20 "$OUT/host.log"
	echo "window check: FAILED: no window appeared"
	exit 1
fi

# The pointer over the window gives it the keyboard (no window manager runs on the virtual display); a click lets
# the window hold the mouse for looking around.
xdotool mousemove --window "$WINDOW" $((WIDTH / 2)) $((HEIGHT / 2))
sleep 1
xwd -silent -id "$WINDOW" -out "$OUT/before.xwd"
xdotool click 1
# Sprint forward (which spends stamina), turn right with the mouse, jump, and stop.
xdotool keydown shift keydown w
sleep 1.5
xdotool mousemove_relative -- 160 0
xdotool key space
sleep 0.5
xdotool keyup w keyup shift
sleep 0.5
xwd -silent -id "$WINDOW" -out "$OUT/after.xwd"

HOST_RC=0
wait "$HOST_PID" || HOST_RC=$?
HOST_PID=""
grep "^== Window" "$OUT/host.log" || true
if [ "$HOST_RC" != 0 ]; then
	tail -n 20 "$OUT/host.log"
	echo "window check: FAILED: the host program exited with $HOST_RC"
	exit 1
fi
if ! grep -Eq "^== Window input fed:.* W( |;).*mouse moved [1-9]" "$OUT/host.log"; then
	echo "window check: FAILED: the scripted keys and mouse did not reach the player through the window"
	exit 1
fi
python3 "$HERE/screenshot_check.py" "$WIDTH" "$HEIGHT" "$OUT/before.xwd" "$OUT/after.xwd"
echo "window check: screenshots in $OUT"
