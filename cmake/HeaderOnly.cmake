# The header-only libraries: CLI11 (the converter's command line) and
# nlohmann/json (the converter's report, the transcript and the stand-ins'
# argument records). Their Debian packages bring CMake packages; a cross build
# finds no package of the build machine, and uses the headers themselves
# from KORAIE_HEADER_ONLY_INCLUDE_DIR (the mingw toolchain file sets it).
# Only their own folders are made visible, through links in the build tree,
# never the build machine's whole include folder.

# koraie_header_only(<target> <package> <folder>): <target> from the
# package, else from <folder> of KORAIE_HEADER_ONLY_INCLUDE_DIR.
function(koraie_header_only target package folder)
  if(TARGET ${target})
    return()
  endif()
  if(NOT KORAIE_HEADER_ONLY_INCLUDE_DIR)
    find_package(${package} CONFIG REQUIRED)
    return()
  endif()
  set(source ${KORAIE_HEADER_ONLY_INCLUDE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${source})
    message(FATAL_ERROR "${source} is missing: scripts/setup.sh installs it")
  endif()
  set(root ${PROJECT_BINARY_DIR}/header_only/${package})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${root})
endfunction()

koraie_header_only(CLI11::CLI11 CLI11 CLI)
koraie_header_only(nlohmann_json::nlohmann_json nlohmann_json nlohmann)
