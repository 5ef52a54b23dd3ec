#!/usr/bin/env bash
# Builds the runtime benchmarks in Release (in build-release) and runs them; the figures end with a table of each run's
# ratio to the plain floor loop and its heap allocations per steady-state tick.
# Usage: Scripts/bench.sh [Google Benchmark arguments, e.g. --benchmark_filter=ServerTick]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build-release"

"$ROOT/Scripts/setup.sh" "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DPELLMOOR_TESTS=OFF -DPELLMOOR_BENCHMARKS=ON
cmake --build "$BUILD_DIR" -j6 --target PellmoorBenchmarks
"$BUILD_DIR/Benchmarks/PellmoorBenchmarks" "$@"
