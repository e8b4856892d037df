# Installs a build into a fresh prefix, checks what landed there, then builds
# and runs a small consumer project against the installed package.
#
# cmake -D BUILD_DIR=... -D WORK_DIR=... -D CONSUMER_SOURCE_DIR=... -D CONFIG=...
#       -D GENERATOR=... -D MAKE_PROGRAM=... -D C_COMPILER=... -D CXX_COMPILER=...
#       -D SANITIZER_FLAGS=... (empty when the build is not sanitized)
#       -D LIBDIR=... -D INCLUDEDIR=... -D NOTES_DIR=... (relative to the prefix)
#       -D INSTALLED_NOTES_DIR=... -D SOURCE_NOTES_DIR=...
#       -D LIBRARY_NAME=... -D LIBRARY_SONAME=...
#       -P package_consumer.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# run_step(<what> <command>...): runs the command, fails with its output.
function(run_step what)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    fail("${what} failed (${status}):\n${output}")
  endif()
  message(STATUS "${what}: ok")
  set(step_output "${output}" PARENT_SCOPE)
endfunction()

function(require_file path)
  if(NOT EXISTS "${path}")
    fail("not installed: ${path}")
  endif()
endfunction()

set(prefix "${WORK_DIR}/prefix")
set(consumer_build "${WORK_DIR}/consumer-build")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/home")

# 1. Install.
set(config_args)
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
run_step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" ${config_args})

# 2. What the prefix must hold, and must not.
set(library "${prefix}/${LIBDIR}/${LIBRARY_NAME}")
require_file("${library}")
require_file("${prefix}/${LIBDIR}/${LIBRARY_SONAME}")
require_file("${prefix}/${LIBDIR}/libkoraie.so")
require_file("${prefix}/${INCLUDEDIR}/koraie/koraie.h")
require_file("${prefix}/${NOTES_DIR}/rel_info_files")
foreach(file koraieConfig.cmake koraieConfigVersion.cmake koraieTargets.cmake)
  require_file("${prefix}/${LIBDIR}/cmake/koraie/${file}")
endforeach()
# The batch converter is installed and runs from the prefix.
require_file("${prefix}/${BINDIR}/koraie-convert")
run_step("koraie-convert --help" "${prefix}/${BINDIR}/koraie-convert" --help)
if(EXISTS "${prefix}/hosttree")
  fail("the stand-in translators were installed with the library: ${prefix}/hosttree")
endif()

# No target of the build (the layers koraie_<layer>, koraie_installed,
# koraie_notes_...) and no path of the build tree reaches the package.
file(READ "${prefix}/${LIBDIR}/cmake/koraie/koraieTargets.cmake" targets)
foreach(leak koraie_ "${BUILD_DIR}")
  string(FIND "${targets}" "${leak}" at)
  if(NOT at EQUAL -1)
    fail("koraieTargets.cmake mentions ${leak}")
  endif()
endforeach()
string(FIND "${targets}" "INTERFACE_INCLUDE_DIRECTORIES \"\${_IMPORT_PREFIX}/${INCLUDEDIR}\"" at)
if(at EQUAL -1)
  fail("koraie::koraie does not use the installed include folder:\n${targets}")
endif()

# The installed library reads the installed notes, not the source folder.
# Neighbouring strings of the binary may run together here, so the paths are
# looked for as parts of what was read.
file(STRINGS "${library}" notes_paths REGEX "release_notes")
string(JOIN "\n" notes_text ${notes_paths})
string(FIND "${notes_text}" "${INSTALLED_NOTES_DIR}" installed_at)
if(installed_at EQUAL -1)
  fail("${LIBRARY_NAME} does not name ${INSTALLED_NOTES_DIR}; release notes strings: ${notes_paths}")
endif()
string(FIND "${notes_text}" "${SOURCE_NOTES_DIR}" source_at)
if(NOT source_at EQUAL -1)
  fail("${LIBRARY_NAME} names the source folder ${SOURCE_NOTES_DIR}")
endif()

# 3. A host's build against the package, with the same tools as this build.
set(configure_args -S "${CONSUMER_SOURCE_DIR}" -B "${consumer_build}"
  -G "${GENERATOR}"
  "-DCMAKE_PREFIX_PATH=${prefix}"
  "-DCMAKE_C_COMPILER=${C_COMPILER}"
  "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
if(SANITIZER_FLAGS)
  list(APPEND configure_args
    "-DCMAKE_C_FLAGS=${SANITIZER_FLAGS}"
    "-DCMAKE_CXX_FLAGS=${SANITIZER_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZER_FLAGS}"
    -DLINK_WITH_CXX=ON)
endif()
if(MAKE_PROGRAM)
  list(APPEND configure_args "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(CONFIG)
  list(APPEND configure_args "-DCMAKE_BUILD_TYPE=${CONFIG}")
endif()
run_step("configure consumer" "${CMAKE_COMMAND}" ${configure_args})

file(STRINGS "${consumer_build}/CMakeCache.txt" found_dir REGEX "^koraie_DIR:")
string(REGEX REPLACE "^koraie_DIR:[A-Z]+=" "" found_dir "${found_dir}")
if(NOT found_dir STREQUAL "${prefix}/${LIBDIR}/cmake/koraie")
  fail("find_package(koraie) found '${found_dir}', not the package in ${prefix}")
endif()

run_step("build consumer" "${CMAKE_COMMAND}" --build "${consumer_build}" ${config_args})

# 4. Run it: the script backend without answers cancels the prompt. The
# transcript shows the form really opened under the caller's title.
set(transcript "${WORK_DIR}/transcript.jsonl")
set(ENV{KORA_IE_UI} script)
set(ENV{KORA_IE_TRANSCRIPT} "${transcript}")
unset(ENV{KORA_IE_SCRIPT})
set(ENV{HOME} "${WORK_DIR}/home")
set(ENV{XDG_CONFIG_HOME} "${WORK_DIR}/home/.config")
file(GLOB_RECURSE consumer_program LIST_DIRECTORIES false "${consumer_build}/consumer")
if(NOT consumer_program)
  fail("no consumer program in ${consumer_build}")
endif()
list(GET consumer_program 0 consumer_program)
run_step("run consumer" "${consumer_program}")
message(STATUS "${step_output}")

require_file("${transcript}")
file(STRINGS "${transcript}" events)
set(expected "open 2001 Save part" "close 2001 2 ON")
set(seen)
foreach(line IN LISTS events)
  string(JSON event GET "${line}" event)
  string(JSON template GET "${line}" template)
  if(event STREQUAL "open")
    string(JSON title GET "${line}" title)
    list(APPEND seen "open ${template} ${title}")
  elseif(event STREQUAL "close")
    string(JSON result GET "${line}" result)
    string(JSON exhausted ERROR_VARIABLE no_field GET "${line}" exhausted)
    list(APPEND seen "close ${template} ${result} ${exhausted}")
  else()
    list(APPEND seen "${line}")
  endif()
endforeach()
if(NOT seen STREQUAL expected)
  fail("transcript events: '${seen}', expected '${expected}'")
endif()
