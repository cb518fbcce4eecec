# appstreamcli validate --pedantic --no-net: any error, warning, info or pedantic note fails.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net "${METAINFO}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" ";" lines "${out}\n${err}")
set(issues "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[EWIP]: ")
    list(APPEND issues "${line}")
  endif()
endforeach()
if(NOT result EQUAL 0 OR issues)
  message(FATAL_ERROR "appstreamcli validate --pedantic (exit ${result}):\n${out}\n${err}")
endif()
