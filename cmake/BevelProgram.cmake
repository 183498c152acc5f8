# bevel_program(NAME LOOK win95|mac SOURCES ...)
# A program defines ProgramMain(); it links once with the SDL host as NAME and once with the
# headless host as NAME-headless, which reads its script from standard input. Programs read their
# font files from the current folder, so both are copied beside each program; a changed font
# relinks the program, which copies it again.
set(BEVEL_FONT_FILES ${PROJECT_SOURCE_DIR}/fonts/win95.pgx ${PROJECT_SOURCE_DIR}/fonts/Mac.pgx)

function(bevel_program_fonts target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${BEVEL_FONT_FILES})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BEVEL_FONT_FILES} $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()

function(bevel_program name)
  cmake_parse_arguments(PROGRAM "" "LOOK" "SOURCES" ${ARGN})
  add_executable(${name}-headless ${PROGRAM_SOURCES})
  target_link_libraries(${name}-headless PRIVATE bevel_${PROGRAM_LOOK} bevel_headless_main)
  bevel_program_fonts(${name}-headless)
  if(TARGET bevel_sdl_main)
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE bevel_${PROGRAM_LOOK} bevel_sdl_main)
    bevel_program_fonts(${name})
  endif()
endfunction()
