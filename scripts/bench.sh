#!/usr/bin/env bash
# Builds and runs the benchmark: one "name value" line for each figure, and notes on stderr. See docs/performance.md.
# usage: scripts/bench.sh [startup] [scaling] [frame] [stereo] [tour] [days]    (all of them by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release qesta-bench assets >&2
exec build/release/bin/qesta-bench "$@"
