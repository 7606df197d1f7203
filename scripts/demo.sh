#!/usr/bin/env bash
# Builds the release configuration and runs orrin on the bundled demo game, with the demo's resource
# server on 127.0.0.1: a fresh install from the package, one patch (1.0.0 to 1.0.1) from the server,
# the notice, then the game's scripts for a few seconds of frames.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)" --target orrin orrin-demo-server corlib
exec scripts/run-demo.sh build/release/bin/orrin build/release/bin/orrin-demo-server "$PWD/build/release/demo" "$@"
