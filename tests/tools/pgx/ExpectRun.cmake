# cmake -DTOOL=... -DARGS=a|b|... -DDIR=... -DSTATUS=... -DOUTPUT=<regex> [-DABSENT=file] -P ExpectRun.cmake
# Runs TOOL with ARGS in DIR and fails unless it exits with STATUS and what it printed (standard
# output, then standard error) matches OUTPUT; with ABSENT, unless that file does not exist
# afterwards.
string(REPLACE "|" ";" args "${ARGS}")
if(ABSENT)
  file(REMOVE ${DIR}/${ABSENT})
endif()
execute_process(COMMAND ${TOOL} ${args} WORKING_DIRECTORY ${DIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\":\n${out}${err}")
endif()
if(ABSENT AND EXISTS ${DIR}/${ABSENT})
  message(FATAL_ERROR "${ABSENT} was written")
endif()
