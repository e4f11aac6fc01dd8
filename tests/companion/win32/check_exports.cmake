# Reads the export table of Kvsys.dll with objdump and fails unless it holds
# exactly the companion library's functions, under their plain names: the
# program binds them by name at load time, so a missing, decorated or extra
# name is a fault.
#   cmake -DOBJDUMP=<objdump> -DDLL=<Kvsys.dll> -P check_exports.cmake
set(expected FileIsRisky FileIsRiskyW GetMemStats GetMemStatsEx Released)

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed (${rc})")
endif()

# The name table follows "[Ordinal/Name Pointer] Table" as lines of the form
# "\t[   0] +base[   1] FileIsRisky" (newer objdump) or "\t[   0] FileIsRisky".
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" start)
if(start EQUAL -1)
  message(FATAL_ERROR "no export name table in ${DLL}:\n${dump}")
endif()
string(SUBSTRING "${dump}" ${start} -1 table)
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\][^\n]*" lines "${table}")
set(found)
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".*[] ]([^] ]+)$" "\\1" name "${line}")
  list(APPEND found ${name})
endforeach()
list(SORT found)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "Kvsys.dll exports [${found}], expected [${expected}]")
endif()
message(STATUS "Kvsys.dll exports ${found}")
