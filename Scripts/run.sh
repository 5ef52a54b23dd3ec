#!/usr/bin/env bash
# Sets up, builds and runs the host program on the demo project. Usage: Scripts/run.sh [host program arguments...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"
"$ROOT/Scripts/setup.sh" "$BUILD_DIR"
cmake --build "$BUILD_DIR" --parallel --target PellmoorHost
"$BUILD_DIR/HostEngine/Program/PellmoorHost" "$ROOT/PellmoorNeedsDemo.uproject" "$@"
