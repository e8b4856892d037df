# The layers of src/. Each layer is an object library that links only the
# layers named below it, and so sees only their headers and its own: a source
# that includes a higher layer's header (or a peer's) does not compile.
#
# src/ itself is no include root. A layer's include root is a folder of the
# build tree holding one link, <build>/layers/<layer>/<layer> -> src/<layer>,
# so "<layer>/x.h" is found through the layer's own root and through the
# roots it inherits from the layers it links, and nowhere else.

# koraie_add_layer(<layer> [BELOW <lower layer>...]): the target
# koraie_<layer>, declared after the layers it names. A layer without its
# folder's CMakeLists.txt (one not written yet) passes the layers below it on
# to those above.
function(koraie_add_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "koraie_add_layer(${layer}): unexpected ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(target koraie_${layer})
  set(lower_targets "")
  foreach(lower IN LISTS arg_BELOW)
    if(NOT TARGET koraie_${lower})
      message(FATAL_ERROR "layer ${layer} is declared before ${lower}, a layer below it")
    endif()
    list(APPEND lower_targets koraie_${lower})
  endforeach()

  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${layer})
  if(EXISTS ${folder}/CMakeLists.txt)
    add_library(${target} OBJECT)
    set(scope PUBLIC)
    set_target_properties(${target} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
    target_compile_definitions(${target} PRIVATE KORAIE_BUILDING_LIBRARY)
    set_property(GLOBAL APPEND PROPERTY KORAIE_LAYER_TARGETS ${target})
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  if(IS_DIRECTORY ${folder})
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${layer} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${target} ${scope} ${lower_targets})

  # The layering test reads the graph back (tests/layering).
  set_property(GLOBAL APPEND PROPERTY KORAIE_LAYERS ${layer})
  set_property(GLOBAL PROPERTY KORAIE_LAYER_BELOW_${layer} ${arg_BELOW})

  if(EXISTS ${folder}/CMakeLists.txt)
    add_subdirectory(${layer})
  endif()
endfunction()
