# cmake -DTOOL=... -DBDF=... -DBASELINE=... -DOUT=... -DCOMMITTED=... -P Regenerate.cmake
# Converts BDF again and fails unless the result equals the committed font file byte for byte.
execute_process(COMMAND ${TOOL} convert ${BDF} ${OUT} --baseline ${BASELINE}
                ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pgx convert failed (${status}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${OUT} differs from ${COMMITTED}: regenerate it as fonts/README.md says")
endif()
