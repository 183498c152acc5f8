# bevel_program(NAME LOOK win95|mac SOURCES ...)
# A program defines ProgramMain(); it links once with the SDL host as NAME and once with the
# headless host as NAME-headless, which reads its script from standard input. In an emscripten
# build (emcmake cmake) it links with the web host alone, as the page NAME.html. Programs read their
# font files from the current folder, so both are copied beside each program; a changed font
# relinks the program, which copies it again.
#
# The source tree and the installed package share this file. The package names its font folder
# and its imported targets before including it; the tree uses its own.
if(NOT DEFINED BEVEL_FONT_DIR)
  set(BEVEL_FONT_DIR ${PROJECT_SOURCE_DIR}/fonts)
  set(BEVEL_TARGET_PREFIX bevel_)
endif()
set(BEVEL_FONT_FILES ${BEVEL_FONT_DIR}/win95.pgx ${BEVEL_FONT_DIR}/Mac.pgx)
# Functions are global but variables belong to a folder: a project that adds this tree with
# add_subdirectory calls bevel_program from folders that never saw these variables.
set_property(GLOBAL PROPERTY BEVEL_FONT_FILES ${BEVEL_FONT_FILES})
set_property(GLOBAL PROPERTY BEVEL_TARGET_PREFIX ${BEVEL_TARGET_PREFIX})

include(${CMAKE_CURRENT_LIST_DIR}/BevelWebProgram.cmake)

function(bevel_program_fonts target)
  get_property(fonts GLOBAL PROPERTY BEVEL_FONT_FILES)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${fonts})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fonts} $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()

function(bevel_program name)
  cmake_parse_arguments(PROGRAM "" "LOOK" "SOURCES" ${ARGN})
  if(NOT PROGRAM_LOOK MATCHES "^(win95|mac)$")
    message(FATAL_ERROR "bevel_program(${name}) needs LOOK win95 or LOOK mac")
  endif()
  get_property(prefix GLOBAL PROPERTY BEVEL_TARGET_PREFIX)
  if(EMSCRIPTEN)
    bevel_web_program(${name} ${prefix}${PROGRAM_LOOK} ${PROGRAM_SOURCES})
    return()
  endif()
  add_executable(${name}-headless ${PROGRAM_SOURCES})
  target_link_libraries(${name}-headless PRIVATE ${prefix}${PROGRAM_LOOK} ${prefix}headless_main)
  bevel_program_fonts(${name}-headless)
  if(TARGET ${prefix}sdl_main)
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${prefix}${PROGRAM_LOOK} ${prefix}sdl_main)
    bevel_program_fonts(${name})
    # The window programs, for scripts/run.
    set_property(GLOBAL APPEND PROPERTY BEVEL_PROGRAMS ${name})
  endif()
endfunction()
