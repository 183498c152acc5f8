# Each control's helper lists its files in its own file while the controls are being written.
set(BEVEL_CONTROLS_SOURCES)
foreach(part Button CheckBox InputLine)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${part}.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/${part}.cmake)
  endif()
endforeach()
