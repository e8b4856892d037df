# The sanitizer flags, also handed to programs built against the library
# outside this project (a sanitized library needs the runtimes in its host).
set(KORAIE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
if(KORAIE_SANITIZE)
  add_compile_options(${KORAIE_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # With clang the fuzz targets are built here too; their coverage comes from
  # instrumenting all code, not only the targets' own files.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND KORAIE_BUILD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
