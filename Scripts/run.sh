#!/usr/bin/env bash
# Sets up, builds and runs the host program on the demo project. Usage: Scripts/run.sh [--window] [host program arguments...]
# --window plays the demo in a window (keyboard, mouse and gamepads) on a machine with a display.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
"$ROOT/Scripts/setup.sh" "$BUILD_DIR"
cmake --build "$BUILD_DIR" --parallel --target PellmoorHost
ARGS=()
for ARG in "$@"; do
	[ "$ARG" = --window ] && ARG=-Window
	ARGS+=("$ARG")
done
"$BUILD_DIR/HostEngine/Program/PellmoorHost" "$ROOT/PellmoorNeedsDemo.uproject" "${ARGS[@]}"
