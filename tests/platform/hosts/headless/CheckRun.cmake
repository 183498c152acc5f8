# cmake -DPROGRAM=... -DSCRIPT=... -DSTATUS=... -DOUTPUT=<regex> -P CheckRun.cmake
# Runs PROGRAM with SCRIPT on standard input and fails unless it exits with STATUS and what it
# printed (standard output, then standard error) matches OUTPUT.
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\":\n${out}${err}")
endif()
