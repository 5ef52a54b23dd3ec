#!/usr/bin/env bash
# Sets up, builds and plays the demo headless: a scripted player walks the guided tour of the example map, the
# objectives are printed as the tour ticks them off, and frames are written as PNG images into the folder named at
# the end. Usage: Scripts/run.sh [-HostNet] [host program arguments...]
#   -HostNet   play as the owning client of a dedicated server in the same process
#   --info     instead of playing, print the project settings and the plugin's reflected types
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
"$ROOT/Scripts/setup.sh" "$BUILD_DIR"
cmake --build "$BUILD_DIR" --parallel --target PellmoorHost
HOST="$BUILD_DIR/HostEngine/Program/PellmoorHost"
if [ "${1:-}" = "--info" ]; then
	shift
	exec "$HOST" "$ROOT/PellmoorNeedsDemo.uproject" "$@"
fi
FRAMES_DIR="$ROOT/Saved/TourFrames"
rm -rf "$FRAMES_DIR"
exec "$HOST" "$ROOT/PellmoorNeedsDemo.uproject" -HostTour -HostFrames="$FRAMES_DIR" "$@"
