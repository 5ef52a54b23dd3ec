#!/usr/bin/env bash
# Sets up, builds and runs the demo. Usage: Scripts/run.sh [--window | --info | host program arguments...]
#   (no switch)  plays the demo headless: a scripted player walks the guided tour of the example map, the objectives
#                are printed as the tour ticks them off, and frames are written as PNG images into the folder named
#                at the end; -HostNet plays it as the owning client of a dedicated server in the same process
#   --window     plays the demo in a window (keyboard, mouse and gamepads) on a machine with a display
#   --info       prints the project settings and the plugin's reflected types
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
ARGS=()
MODE=tour
for ARG in "$@"; do
	case "$ARG" in
	--window) ARG=-Window; MODE=window ;;
	--info) MODE=info; continue ;;
	-HudFrames=*) MODE=hud ;;
	esac
	ARGS+=("$ARG")
done
# A person plays the window from an optimised build (build-release, as the benchmarks use), for a steady frame rate.
SETUP_ARGS=()
if [ "$MODE" = window ]; then
	BUILD_DIR="$ROOT/build-release"
	SETUP_ARGS=(-DCMAKE_BUILD_TYPE=Release -DPELLMOOR_TESTS=OFF)
fi
"$ROOT/Scripts/setup.sh" "$BUILD_DIR" "${SETUP_ARGS[@]}"
cmake --build "$BUILD_DIR" --parallel --target PellmoorHost
if [ "$MODE" = tour ]; then
	FRAMES_DIR="$ROOT/Saved/TourFrames"
	rm -rf "$FRAMES_DIR"
	ARGS=(-HostTour -HostFrames="$FRAMES_DIR" "${ARGS[@]}")
fi
"$BUILD_DIR/HostEngine/Program/PellmoorHost" "$ROOT/PellmoorNeedsDemo.uproject" "${ARGS[@]}"
