# bevel_program(NAME LOOK win95|mac SOURCES ...)
# A program defines ProgramMain(); it links once with the SDL host as NAME and once with the
# headless host as NAME-headless, which reads its script from standard input.
function(bevel_program name)
  cmake_parse_arguments(PROGRAM "" "LOOK" "SOURCES" ${ARGN})
  add_executable(${name}-headless ${PROGRAM_SOURCES})
  target_link_libraries(${name}-headless PRIVATE bevel_${PROGRAM_LOOK} bevel_headless_main)
  if(TARGET bevel_sdl_main)
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE bevel_${PROGRAM_LOOK} bevel_sdl_main)
  endif()
endfunction()
