#!/usr/bin/env bash
# Runs the demo game with already-built programs: packs the game's asset bundle into a copy of the
# package, makes the resource server's files (each patch zipped and compressed as ".lzma", the chain of
# patches with their digests and sizes in "version.json"), starts the loopback server, runs orrin on the
# package with the start-up window answered, and stops the server.
#
#   scripts/run-demo.sh <orrin> <orrin-demo-server> <work-dir> [orrin options...]
#   ORRIN_DEMO_ZIP=1 scripts/run-demo.sh ...   runs the package as one zip archive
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

# The game's asset bundle: a zip of its folder, manifest first, into the package.
mkdir -p "$work/package/assets/assets/bundle"
(cd "$demo/bundles/demo" && zip -q -X "$work/package/assets/assets/bundle/demo.bundle" bundle.json \
    && zip -q -r -X "$work/package/assets/assets/bundle/demo.bundle" . -x bundle.json)

# Each patch: its tree zipped, compressed as ".lzma", and chained in "version.json" by digest and size.
# A patch that carries scripts replaces the whole installed script tree, so each patch's "script" is the
# previous patch's scripts with this patch's changes laid over them (the repository keeps only changes).
chain=""
latest=""
scripts="$work/staged-scripts"
mkdir -p "$scripts"
for dir in "$demo"/patches/*_to_*; do
    name=$(basename "$dir")
    from=${name%%_to_*} to=${name##*_to_}
    file="patch_${from//./_}_to_${to//./_}"
    stage="$work/staged/$name"
    mkdir -p "$stage"
    cp -r "$dir"/. "$stage/"
    if [ -d "$dir/script" ]; then
        cp -r "$dir/script"/. "$scripts/"
        rm -rf "$stage/script"
        cp -r "$scripts" "$stage/script"
    fi
    (cd "$stage" && zip -q -r -X "$work/$name.zip" .)
    xz --format=lzma --stdout "$work/$name.zip" > "$work/server/res/$file"
    md5=$(md5sum "$work/server/res/$file" | cut -d' ' -f1)
    size=$(stat -c %s "$work/server/res/$file")
    chain+=",\"$from\":\"$to|$md5|$size\""
    latest=$to
done
printf '{"latest_version":"%s"%s}\n' "$latest" "$chain" > "$work/server/res/version.json"

"$server_bin" "$work/server" "$port" > "$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    curl -fs "http://127.0.0.1:$port/server.json" > /dev/null 2>&1 && break
    sleep 0.1
done

# With ORRIN_DEMO_ZIP set, the package is run as one zip archive, as a device holds its application.
package="$work/package"
if [ -n "${ORRIN_DEMO_ZIP:-}" ]; then
    (cd "$work/package" && zip -q -r -X "$work/package.zip" .)
    package="$work/package.zip"
fi

"$orrin" run "$package" --data-dir "$work/data" --yes --frames "${ORRIN_DEMO_FRAMES:-900}" "$@"
