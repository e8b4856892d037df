# Cross-compiling for Windows with mingw-w64 on Debian.
#   -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake [-DKORAIE_WINDOWS_ARCH=i686]
# The -posix compilers are used: their C++ runtime has std::thread and
# std::mutex. Test programs run through wine (the loader in KORAIE_WINE).
set(CMAKE_SYSTEM_NAME Windows)
set(KORAIE_WINDOWS_ARCH "x86_64" CACHE STRING "x86_64 or i686")
set(CMAKE_SYSTEM_PROCESSOR ${KORAIE_WINDOWS_ARCH})
set(triple ${KORAIE_WINDOWS_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CLI11 and nlohmann/json are header-only: the build machine's Debian
# packages serve the cross build too (cmake/HeaderOnly.cmake).
set(KORAIE_HEADER_ONLY_INCLUDE_DIR /usr/include)

# Only the 64-bit programs can run here (32-bit wine needs the i386
# architecture); the i686 build is checked without running it.
if(KORAIE_WINDOWS_ARCH STREQUAL "x86_64")
  set(KORAIE_WINE "/usr/lib/wine/wine64" CACHE FILEPATH "the wine loader")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORAIE_WINE})
endif()
