# The program names the C library, the C++ library and Qt's core and GUI libraries first, in
# that order (cmake/SearchOrder.cmake): a link change that loses the order loses it silently.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/needed_libraries.cmake")
needed_libraries("${EXE}" names)
list(SUBLIST names 0 4 first)
string(REGEX MATCH "^libc\\.so\\.6;libstdc\\+\\+\\.so\\.[0-9]+;libQt6Core\\.so\\.6;libQt6Gui\\.so\\.6$"
       matched "${first}")
if(NOT matched)
  message(FATAL_ERROR "the program's first libraries are not libc, libstdc++, QtCore, QtGui: ${names}")
endif()
