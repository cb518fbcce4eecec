# Under a file-size limit (ulimit -f) the start's copy of an old profile file cannot be
# written: the program must go on without it, not be ended by the limit's signal, and leave
# nothing half-written beside itself.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}/.config" "${HOME_DIR}/program")
set(ENV{HOME} "${HOME_DIR}")
set(ENV{XDG_CONFIG_HOME} "${HOME_DIR}/.config")
set(ENV{XDG_DATA_HOME} "${HOME_DIR}/.local/share")
unset(ENV{QT_QPA_PLATFORM})
# A portable copy, so that the copy of the old file goes into a folder of the test's own.
file(COPY "${EXE}" DESTINATION "${HOME_DIR}/program")
get_filename_component(name "${EXE}" NAME)
set(old "[Profile]\r\nDefault=1\r\n\r\n[Default]\r\nNormal=7\r\n")
foreach(i RANGE 60)
  string(APPEND old "\r\n[Fluss ${i}]\r\nNormal=4,5\r\nVon wo=716,5\r\n")
endforeach()
file(WRITE "${HOME_DIR}/.config/${name}.INI" "${old}")
file(SHA256 "${HOME_DIR}/.config/${name}.INI" before)

# 2 blocks of 512 bytes: less than the old file. coreutils' timeout ends a program still
# running after 3 s with status 124; one the limit's signal ended gives 128 + 25.
execute_process(COMMAND sh -c "ulimit -f 2 && exec timeout -k 2 3 \"$0\" -platform offscreen"
                        "${HOME_DIR}/program/${name}"
                TIMEOUT 15 RESULT_VARIABLE result ERROR_VARIABLE err)
set(failures "")
if(NOT result EQUAL 124)
  string(APPEND failures "\nthe program did not keep running (${result}):\n${err}")
endif()
file(GLOB left RELATIVE "${HOME_DIR}/program" "${HOME_DIR}/program/*" "${HOME_DIR}/program/.*")
if(NOT left STREQUAL "${name}")
  string(APPEND failures "\nbeside the program: ${left}")
endif()
file(SHA256 "${HOME_DIR}/.config/${name}.INI" after)
if(NOT after STREQUAL before)
  string(APPEND failures "\nthe old file changed")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
