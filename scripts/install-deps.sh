#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; only what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    liblua5.4-dev liblzma-dev libzip-dev libcurl4-openssl-dev nlohmann-json3-dev libssl-dev
    libxlsxwriter-dev libpugixml-dev libbullet-dev libbox2d-dev librecast-dev
    libfreetype-dev fonts-dejavu-core libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    libcli11-dev libsimdjson-dev clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
    xz-utils zip unzip curl
    python3-openpyxl xlsx2csv
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
