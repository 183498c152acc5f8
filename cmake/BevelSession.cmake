# bevel_session(NAME PROGRAM <target> SCRIPT <file.script> [SHOT <file.png> PICTURE <docs/file.png>])
# Runs the headless program with the script on standard input; the test passes when the program
# exits 0, that is when every expectation held and the script ran to its end. Each session runs
# in a scratch folder of its own, which receives its shots and holds the font files the program
# reads at start-up (copied again whenever a font changes). With SHOT and PICTURE, a second test
# checks that the session's shot is byte for byte the committed picture.
function(bevel_session name)
  cmake_parse_arguments(SESSION "" "PROGRAM;SCRIPT;SHOT;PICTURE" "" ${ARGN})
  if(NOT SESSION_PROGRAM OR NOT SESSION_SCRIPT)
    message(FATAL_ERROR "bevel_session(${name}) needs PROGRAM and SCRIPT")
  endif()
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name})
  file(MAKE_DIRECTORY ${scratch})
  foreach(font ${BEVEL_FONT_FILES})
    get_filename_component(fontName ${font} NAME)
    configure_file(${font} ${scratch}/${fontName} COPYONLY)
  endforeach()
  add_test(NAME session.${name}
    COMMAND sh -c "\"$0\" < \"$1\"" $<TARGET_FILE:${SESSION_PROGRAM}>
            ${CMAKE_CURRENT_SOURCE_DIR}/${SESSION_SCRIPT}
    WORKING_DIRECTORY ${scratch})
  if(SESSION_PICTURE)
    add_test(NAME session.${name}.picture
      COMMAND ${CMAKE_COMMAND} -E compare_files ${scratch}/${SESSION_SHOT}
              ${PROJECT_SOURCE_DIR}/${SESSION_PICTURE})
    set_tests_properties(session.${name} PROPERTIES FIXTURES_SETUP session.${name})
    set_tests_properties(session.${name}.picture PROPERTIES FIXTURES_REQUIRED session.${name})
    # For scripts/pictures, which refreshes the committed pictures from the sessions' shots.
    set_property(GLOBAL APPEND PROPERTY BEVEL_PICTURES
      "session.${name}|${scratch}/${SESSION_SHOT}|${SESSION_PICTURE}")
  endif()
endfunction()
