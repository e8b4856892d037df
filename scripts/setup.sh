#!/usr/bin/env bash
# Installs what the build, the tests and the demo need on Debian 12.
# Packages already present are not fetched again.
set -euo pipefail
packages=(cmake g++ make libgtest-dev libgmock-dev googletest libbenchmark-dev
          clang libclang-rt-14-dev valgrind qt6-base-dev xvfb xauth
          libcli11-dev nlohmann-json3-dev)
"$(dirname "$0")/install_packages.sh" "${packages[@]}"
