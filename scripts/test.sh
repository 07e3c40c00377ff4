#!/usr/bin/env bash
# Sets up whatever is missing and runs every test. It needs no display or sound device. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec ctest --test-dir build/release --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
