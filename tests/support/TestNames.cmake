# cmake -DCTEST=<ctest> -DBUILD=<build folder> -DSCRATCH=<folder> -P TestNames.cmake
# Fails on a CTest name that cannot be copied back into ctest: one that holds GoogleTest's dump of
# a value it cannot print (the dump carries pointer bytes, so the name changes with every build),
# one that does not select itself as a -R pattern, and one that two tests share.
cmake_minimum_required(VERSION 3.25)
# Listed from SCRATCH, which includes the build's tests: ctest -N rewrites the LastTest.log of
# the folder it runs in, which in the build folder is the running ctest's own.
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/CTestTestfile.cmake "subdirs(\"${BUILD}\")\n")
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${SCRATCH}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed with ${status}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(names)
set(faults)
foreach(line IN LISTS listing)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  if(name MATCHES "-byte object <")
    list(APPEND faults "a value's bytes: ${name}")
  elseif(NOT name MATCHES "${name}")
    list(APPEND faults "not matched by itself as a pattern: ${name}")
  elseif(name IN_LIST names)
    list(APPEND faults "given twice: ${name}")
  endif()
  list(APPEND names "${name}")
endforeach()
if(NOT names)
  message(FATAL_ERROR "ctest -N listed no tests")
endif()
if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
