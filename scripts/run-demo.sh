#!/usr/bin/env bash
# Runs the demo game with already-built programs: makes the resource server's files (the patch zipped
# and compressed as ".lzma", its digest and size in "version.json"), starts the loopback server, runs
# orrin on the package with the start-up window answered, and stops the server.
#
#   scripts/run-demo.sh <orrin> <orrin-demo-server> <work-dir> [orrin options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
orrin=$1 server_bin=$2 work=$3
shift 3

demo="$root/examples/demo"
port=${ORRIN_DEMO_PORT:-17231}
rm -rf "$work"
mkdir -p "$work/server/res"
# The package and the server name the server by its port: a copy of both follows the port in use.
cp -r "$demo/package" "$work/package"
cp "$demo"/server/*.json "$work/server/"
sed -i "s/127\.0\.0\.1:17231/127.0.0.1:$port/g" "$work/package/assets/assets/app.json" "$work"/server/*.json

(cd "$demo/patches/1.0.0_to_1.0.1" && zip -q -r -X "$work/patch.zip" .)
xz --format=lzma --stdout "$work/patch.zip" > "$work/server/res/patch_1_0_0_to_1_0_1"
md5=$(md5sum "$work/server/res/patch_1_0_0_to_1_0_1" | cut -d' ' -f1)
size=$(stat -c %s "$work/server/res/patch_1_0_0_to_1_0_1")
printf '{"latest_version":"1.0.1","1.0.0":"1.0.1|%s|%s"}\n' "$md5" "$size" > "$work/server/res/version.json"

"$server_bin" "$work/server" "$port" > "$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    curl -fs "http://127.0.0.1:$port/server.json" > /dev/null 2>&1 && break
    sleep 0.1
done

"$orrin" run "$work/package" --data-dir "$work/data" --yes --frames "${ORRIN_DEMO_FRAMES:-300}" "$@"
