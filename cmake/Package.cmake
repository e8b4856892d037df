# What `cmake --install` puts into the prefix: the shared library, its header,
# the release notes and a CMake package, so that a host's build can say
# find_package(koraie) and link koraie::koraie.
include(CMakePackageConfigHelpers)

set(KORAIE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/koraie")

install(TARGETS koraie_installed EXPORT koraieTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/koraie/koraie.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/koraie)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/release_notes/
  DESTINATION ${KORAIE_INSTALL_RELEASE_NOTES_DIR})

install(EXPORT koraieTargets
  NAMESPACE koraie::
  DESTINATION ${KORAIE_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/koraieConfig.cmake.in
  ${PROJECT_BINARY_DIR}/koraieConfig.cmake
  INSTALL_DESTINATION ${KORAIE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/koraieConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/koraieConfig.cmake
  ${PROJECT_BINARY_DIR}/koraieConfigVersion.cmake
  DESTINATION ${KORAIE_INSTALL_CMAKEDIR})
