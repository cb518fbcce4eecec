# Cross-building for Windows: the tests run under Wine. The emulator is a small script made
# here that tells Wine where the MinGW runtime DLLs and, with Qt, Qt's DLLs and plugins lie.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
set(_dll_dirs "")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                  OUTPUT_VARIABLE _found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_found}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found by ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(_dir "${_found}" DIRECTORY)
  get_filename_component(_dir "${_dir}" REALPATH)
  list(APPEND _dll_dirs "${_dir}")
endforeach()
set(_plugins "")
if(VANTROSEL_WITH_QT)
  list(APPEND _dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  set(_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
endif()
list(REMOVE_DUPLICATES _dll_dirs)
list(JOIN _dll_dirs ":" VANTROSEL_WINE_DLL_DIRS)
set(VANTROSEL_WINE_PLUGINS "${_plugins}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/wine-emulator.sh.in" "${PROJECT_BINARY_DIR}/wine-emulator.sh"
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-emulator.sh")
