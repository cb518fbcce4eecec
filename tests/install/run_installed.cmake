# Starts the installed executable headless, with a home of its own, and expects it to be still
# running after a few seconds (it has no way to end by itself), having written nothing into the
# installed tree and having taken the user's data directory as the place of its profile file.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake")
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}")
set(ENV{HOME} "${HOME_DIR}")
set(ENV{XDG_CONFIG_HOME} "${HOME_DIR}/.config")
set(ENV{XDG_DATA_HOME} "${HOME_DIR}/.local/share")
set(ENV{XDG_RUNTIME_DIR} "${HOME_DIR}/runtime")
file(MAKE_DIRECTORY "${HOME_DIR}/runtime")
file(CHMOD "${HOME_DIR}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{QT_QPA_PLATFORM} offscreen)
# CMake 3.31 (Debian 13) gives up waiting at TIMEOUT but leaves the process running, so the
# program is ended by coreutils' timeout instead (status 124 when it was still running;
# it ends the whole process group, so nothing the program started stays either).
execute_process(COMMAND timeout -k 2 3 "${PREFIX}/${BINDIR}/vantrosel" TIMEOUT 10
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 124)
  message(FATAL_ERROR "the installed program ended at start (${result}):\n${out}\n${err}")
endif()
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT found)
vantrosel_expected_files(expected)
vantrosel_expect_same_files("installed tree after a run" "${expected}" "${found}")
# Start-up loads the profile "Default", which settles the file's place and creates its folder.
if(NOT IS_DIRECTORY "${HOME_DIR}/.local/share/Vantrosel")
  message(FATAL_ERROR "the installed program did not take ~/.local/share/Vantrosel for its profile file")
endif()
