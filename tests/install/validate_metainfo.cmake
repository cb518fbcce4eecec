# appstreamcli with the arguments ARGS (a ;-list: validate-tree --strict, validate --pedantic):
# any error, warning, info or pedantic note fails, but for the one note each AppStream release
# gives about the developer's name. The metainfo names the developer in both forms, so that
# the stores of either release show it: AppStream 1.0 replaced <developer_name> by
# <developer> and calls the old tag deprecated, and releases before 1.0 do not know the new one.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${APPSTREAMCLI} ${ARGS}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" ";" lines "${out}\n${err}")
set(issues "")
set(tolerated "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*I: [^ ]+ developer-name-tag-deprecated$" OR
     line MATCHES "^[ \t]*I: [^ ]+ unknown-tag developer$")
    list(APPEND tolerated "${line}")
  elseif(line MATCHES "^[ \t]*[EWIP]: ")
    list(APPEND issues "${line}")
  endif()
endforeach()
# --strict fails on the tolerated note too, so the exit status counts only without it.
if(issues OR (NOT result EQUAL 0 AND NOT tolerated))
  message(FATAL_ERROR "appstreamcli ${ARGS} (exit ${result}):\n${out}\n${err}")
endif()
