# cmake -DPROGRAM=... [-DARGS=a|b|...] [-DDIR=...] [-DINPUT=file] -DSTATUS=... -DOUTPUT=<regex>
#       [-DABSENT=file] -P ExpectRun.cmake
# Runs PROGRAM with ARGS (in DIR, with INPUT on standard input, where given) and fails unless it
# exits with STATUS and what it printed (standard output, then standard error) matches OUTPUT;
# with ABSENT, unless that file in DIR does not exist afterwards.
string(REPLACE "|" ";" args "${ARGS}")
set(options)
if(DIR)
  list(APPEND options WORKING_DIRECTORY ${DIR})
endif()
if(INPUT)
  list(APPEND options INPUT_FILE ${INPUT})
endif()
if(ABSENT)
  file(REMOVE ${DIR}/${ABSENT})
endif()
execute_process(COMMAND ${PROGRAM} ${args} ${options}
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
