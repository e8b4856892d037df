#!/usr/bin/env bash
# Installs what is needed, builds what the demo runs (the library, the host
# simulator and the stand-in translators' host tree) and starts the host
# simulator's demo. It shares the build folder with scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/configure.sh build
cmake --build build -j "$(nproc)" --target koraie vkthost koraie_hosttree
exec build/tools/vkthost/vkthost --library build/src/libkoraie.so demo "$@"
