#!/usr/bin/env bash
# Builds the release configuration and runs orrin on the bundled demo game, with the demo's resource
# server on 127.0.0.1: a fresh install from the package, one patch (1.0.0 to 1.0.1) from the server,
# the notice, then the game's scripts for a few seconds of frames.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)" --target orrin orrin-demo-server corlib

demo=examples/demo
work=build/release/demo
port=17231
rm -rf "$work"
mkdir -p "$work/server/res"
cp "$demo"/server/*.json "$work/server/"

# The patch as the resource server keeps it: the tree zipped, then compressed in the ".lzma" format.
(cd "$demo/patches/1.0.0_to_1.0.1" && zip -q -r -X "$OLDPWD/$work/patch.zip" .)
xz --format=lzma --stdout "$work/patch.zip" > "$work/server/res/patch_1_0_0_to_1_0_1"
md5=$(md5sum "$work/server/res/patch_1_0_0_to_1_0_1" | cut -d' ' -f1)
size=$(stat -c %s "$work/server/res/patch_1_0_0_to_1_0_1")
printf '{"latest_version":"1.0.1","1.0.0":"1.0.1|%s|%s"}\n' "$md5" "$size" > "$work/server/res/version.json"

build/release/bin/orrin-demo-server "$work/server" "$port" > "$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    curl -fs "http://127.0.0.1:$port/server.json" > /dev/null 2>&1 && break
    sleep 0.1
done

build/release/bin/orrin "$demo" --data-dir "$work/data" --frames "${ORRIN_DEMO_FRAMES:-300}" "$@"
