#!/usr/bin/env bash
# Builds the release configuration and runs orrin on the bundled demo game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
if [ ! -x build/release/bin/orrin ]; then
    echo "orrin is not built yet: the application host has not landed" >&2
    exit 1
fi
exec build/release/bin/orrin examples/demo "$@"
