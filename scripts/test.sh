#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test twice: once in a
# normal build (g++), once under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, which also builds the libFuzzer targets).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/configure.sh build
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/configure.sh build-asan
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
