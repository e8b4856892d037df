#!/usr/bin/env bash
# The Windows leg: installs the mingw-w64 compilers, wine and Xvfb (Debian
# 12), builds koraie.dll for x86_64 with its tests, tools and stand-ins and
# runs the whole test suite under wine; then builds the i686 DLL and checks
# its export table (32-bit programs cannot run here).
#   scripts/windows.sh            everything
#   KORAIE_WINDOWS_JOBS=N         build jobs (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

packages=(cmake make googletest g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
          binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 wine64 xvfb xauth)
scripts/install_packages.sh "${packages[@]}"
jobs=${KORAIE_WINDOWS_JOBS:-$(nproc)}

wine_dir=/usr/lib/wine
export WINEDEBUG=-all
export WINEPREFIX="$root/build-win64/wineprefix"
# No Mono or Gecko installer prompts while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
export PATH="$wine_dir:$PATH"

# A private X display for the dialogs; wine's windows need no window manager.
display_number=$(( 90 + $$ % 100 ))
export DISPLAY=":$display_number"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  "$wine_dir/wineserver" -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

mkdir -p build-win64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine_dir/wine64" wineboot --init >/dev/null 2>&1
  # The new prefix is complete once its server has ended.
  "$wine_dir/wineserver" -w
fi
# One server for the whole run: a server started by a test would hold
# ctest's output pipe open until it exits.
"$wine_dir/wineserver" -p
registry() { "$wine_dir/wine64" reg add "$@" /f >/dev/null 2>&1; }
# A crash ends the program with its status instead of opening the debugger.
registry 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
# Windows that no window manager places are shown at once.
registry 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
# The desktop process, started here with its output elsewhere, so that the
# first test that makes a window does not start it holding ctest's pipe.
"$wine_dir/wine64" explorer /desktop=koraie,1280x1024 cmd /c exit >/dev/null 2>&1 || true

cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Debug \
      -DKORAIE_BUILD_TESTS=ON -DKORAIE_BUILD_BENCH=OFF -DKORAIE_BUILD_FUZZ=OFF >/dev/null
cmake --build build-win64 -j "$jobs"

# The 32-bit DLL, the host simulator and the stand-ins: built, and the DLL's
# export table checked.
cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKORAIE_WINDOWS_ARCH=i686 \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORAIE_BUILD_TESTS=OFF -DKORAIE_BUILD_BENCH=OFF \
      -DKORAIE_BUILD_FUZZ=OFF >/dev/null
cmake --build build-win32 -j "$jobs" --target koraie vkthost koraie_hosttree koraie-convert
tests/e2e/check_dll_exports.sh i686-w64-mingw32-objdump build-win32/src/koraie.dll

# One test at a time: the settings store of a test program is one registry key.
# Under load wine now and then fails to start a process that is there (cmd
# answers "Can't recognize ...", CreateProcess fails, a test program never
# starts); a failed test runs up to twice more, and the leg fails when it
# fails every time.
ctest --test-dir build-win64 --output-on-failure --timeout 120 --repeat until-pass:3
