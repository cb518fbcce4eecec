# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# gives std::thread and std::mutex). Used for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")
# Libraries and headers come from the MinGW tree and the Windows Qt only; programs that run
# during the build (Qt's host tools) come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(DEFINED ENV{VANTROSEL_WIN_QT})
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{VANTROSEL_WIN_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
