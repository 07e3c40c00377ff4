#!/usr/bin/env bash
# Sets up whatever is missing and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release qesta assets
exec build/release/bin/qesta
