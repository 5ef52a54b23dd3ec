#!/usr/bin/env bash
# Sets up, builds and runs every test suite. Usage: Scripts/test.sh [build dir] [extra cmake arguments...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
shift || true
"$ROOT/Scripts/setup.sh" "$BUILD_DIR" "$@"
cmake --build "$BUILD_DIR" --parallel
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
