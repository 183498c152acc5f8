# bevel_web_program(NAME LOOK_TARGET SOURCES...), which bevel_program calls in an emscripten build:
# NAME.html with NAME.js and NAME.wasm, the fonts packed into the program's own file system (its
# current folder), where the toolkit looks first. The page shows the program's name and the
# target's property BEVEL_WEB_NOTE, a line of HTML (the keys, links to other pages).
#
# The source tree and the installed package share this file; each says where the page's files are.
if(NOT DEFINED BEVEL_WEB_DIR)
  set(BEVEL_WEB_DIR ${PROJECT_SOURCE_DIR}/platform/hosts/web)
endif()
set_property(GLOBAL PROPERTY BEVEL_WEB_DIR ${BEVEL_WEB_DIR})

function(bevel_web_program name look)
  get_property(prefix GLOBAL PROPERTY BEVEL_TARGET_PREFIX)
  get_property(web GLOBAL PROPERTY BEVEL_WEB_DIR)
  get_property(fonts GLOBAL PROPERTY BEVEL_FONT_FILES)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES SUFFIX .html)
  target_link_libraries(${name} PRIVATE ${look} ${prefix}web_main)

  # The page: the name now, the note once the target's properties are all set.
  set(BEVEL_WEB_NAME ${name})
  set(shell ${CMAKE_CURRENT_BINARY_DIR}/${name}-page.html)
  configure_file(${web}/page.html.in ${shell}.in @ONLY)
  file(GENERATE OUTPUT ${shell} INPUT ${shell}.in)

  set(embedded)
  foreach(font ${fonts})
    get_filename_component(file ${font} NAME)
    list(APPEND embedded "SHELL:--embed-file ${font}@/${file}")
  endforeach()
  target_link_options(${name} PRIVATE ${embedded} "SHELL:--pre-js ${web}/BevelPage.js"
    "SHELL:--shell-file ${shell}")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${fonts} ${web}/BevelPage.js ${shell})
endfunction()
