# The installed package: the fonts under share/bevel/fonts, a CMake package whose imported
# targets are Bevel::<look> and Bevel::<host>_main (with bevel_program for outside projects), and
# a pkg-config file for each look and each host.
include(CMakePackageConfigHelpers)

set(BEVEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Bevel)
set(BEVEL_FONT_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/bevel/fonts)

install(FILES ${BEVEL_FONT_FILES} ${PROJECT_SOURCE_DIR}/fonts/NOTICE
  DESTINATION ${BEVEL_FONT_INSTALL_DIR})

install(EXPORT BevelTargets NAMESPACE Bevel:: DESTINATION ${BEVEL_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/BevelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/BevelConfig.cmake
  INSTALL_DESTINATION ${BEVEL_CMAKE_DIR}
  PATH_VARS BEVEL_FONT_INSTALL_DIR)
# Before 1.0 a minor version may change the interfaces.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BevelConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/BevelConfig.cmake
  ${PROJECT_BINARY_DIR}/BevelConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/BevelProgram.cmake
  ${PROJECT_SOURCE_DIR}/cmake/BevelWebProgram.cmake
  DESTINATION ${BEVEL_CMAKE_DIR})

# The .pc files find the prefix from their own folder, so the package may be installed anywhere
# (cmake --install --prefix) without configuring again.
set(BEVEL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH BEVEL_PC_PREFIX /${BEVEL_PC_DIR} /)
string(REGEX REPLACE "/$" "" BEVEL_PC_PREFIX "\${pcfiledir}/${BEVEL_PC_PREFIX}")
set(BEVEL_PC_FILES pc headless)
if(TARGET bevel_sdl)
  list(APPEND BEVEL_PC_FILES sdl)
endif()
foreach(name ${BEVEL_PC_FILES})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/pkgconfig/bevel-${name}.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/bevel-${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/bevel-${name}.pc DESTINATION ${BEVEL_PC_DIR})
endforeach()
# One for each look, from one template.
get_property(BEVEL_LOOKS GLOBAL PROPERTY BEVEL_LOOKS)
foreach(entry ${BEVEL_LOOKS})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 LOOK)
  list(GET entry 1 LOOK_TITLE)
  string(TOUPPER ${LOOK} LOOK_UPPER)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/pkgconfig/bevel-look.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/bevel-${LOOK}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/bevel-${LOOK}.pc DESTINATION ${BEVEL_PC_DIR})
endforeach()
