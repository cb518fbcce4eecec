# appstreamcli validate --pedantic --no-net: any error, warning, info or pedantic note fails,
# but for the one note on the upper-case letter in the component id
# (io.github.vantrosel.Vantrosel), which is the desktop entry's and the icon's name too and
# stays as released.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net "${METAINFO}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" ";" lines "${out}\n${err}")
set(issues "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[EWIP]: " AND NOT line MATCHES "^P: [^ ]+: cid-contains-uppercase-letter ")
    list(APPEND issues "${line}")
  endif()
endforeach()
if(NOT result EQUAL 0 OR issues)
  message(FATAL_ERROR "appstreamcli validate --pedantic (exit ${result}):\n${out}\n${err}")
endif()
