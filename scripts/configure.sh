#!/usr/bin/env bash
# Configures one of the build folders that the demo and the test scripts
# share. Every option is given explicitly, so a folder configured for the demo
# still builds and runs every test, and the other way round.
#   scripts/configure.sh build       normal build (RelWithDebInfo)
#   scripts/configure.sh build-asan  clang, Debug, AddressSanitizer/UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
common=(-DKORAIE_BUILD_TESTS=ON -DKORAIE_BUILD_FUZZ=ON -DKORAIE_WITH_QT=ON)
case "${1:-}" in
  build)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORAIE_SANITIZE=OFF \
          -DKORAIE_BUILD_BENCH=ON "${common[@]}" >/dev/null ;;
  build-asan)
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKORAIE_SANITIZE=ON \
          -DKORAIE_BUILD_BENCH=OFF "${common[@]}" \
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null ;;
  *)
    echo "usage: $0 build|build-asan" >&2
    exit 2 ;;
esac
