#!/usr/bin/env bash
# Installs what is needed, builds, and runs the host simulator's demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
exec build/tools/vkthost/vkthost --library build/src/libkoraie.so demo "$@"
