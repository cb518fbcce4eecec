# run(<expected exit> <stdout regex or -> <stderr regex or -> args...): runs ${launch} with the
# arguments, at most ${run_timeout} seconds, and adds what differs to `failures` of the caller;
# "-" expects the stream empty.
function(run want_result want_out want_err)
  execute_process(COMMAND ${launch} ${ARGN} TIMEOUT ${run_timeout}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(problem "")
  if(NOT result STREQUAL want_result)
    string(APPEND problem " exit ${result} (expected ${want_result});")
  endif()
  foreach(stream out err)
    if(want_${stream} STREQUAL "-")
      if(NOT ${stream} STREQUAL "")
        string(APPEND problem " std${stream} not empty;")
      endif()
    elseif(NOT ${stream} MATCHES "${want_${stream}}")
      string(APPEND problem " std${stream} does not match ${want_${stream}};")
    endif()
  endforeach()
  if(problem)
    set(failures "${failures}\nvantrosel ${ARGN}:${problem}\n  stdout: ${out}\n  stderr: ${err}"
        PARENT_SCOPE)
  endif()
endfunction()
