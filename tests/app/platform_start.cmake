# The real executable's platform choice reaches Qt, in a Wayland session (WAYLAND_DISPLAY set):
# where an X server is there it asks for xcb, where none is it asks for Wayland, and a
# platform the user chose is kept. Neither server is real (no compositor at that Wayland
# display, nothing that speaks X on the X socket), so Qt gives up and names the platform it
# was asked for; left to itself, Qt 6.4 tries Wayland first.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}/runtime")
file(CHMOD "${HOME_DIR}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} "${HOME_DIR}")
set(ENV{XDG_CONFIG_HOME} "${HOME_DIR}/.config")
set(ENV{XDG_DATA_HOME} "${HOME_DIR}/.local/share")
set(ENV{XDG_RUNTIME_DIR} "${HOME_DIR}/runtime")
set(ENV{WAYLAND_DISPLAY} "vantrosel-test-no-compositor")
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{XDG_SESSION_TYPE})

# CMake 3.31 (Debian 13) gives up waiting at TIMEOUT but leaves the process running, so the
# program is ended by coreutils' timeout instead (status 124 when it was still running;
# it ends the whole process group, so nothing the program started stays either).
set(failures "")
# DISPLAY as given; an empty value unsets it. (The process environment is not scoped.)
function(set_display value)
  if(value STREQUAL "")
    unset(ENV{DISPLAY})
  else()
    set(ENV{DISPLAY} "${value}")
  endif()
endfunction()
# Runs the program, with the given arguments, while something listens on the X socket of
# :7396: xcb must be asked for and Wayland not tried at all.
function(expect_xcb what)
  execute_process(COMMAND timeout -k 2 10 "${WITH_X}" 7396 "${EXE}" ${ARGN} TIMEOUT 15
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  if(result EQUAL 0 OR result EQUAL 124 OR NOT err MATCHES "platform plugin \"xcb\""
     OR err MATCHES "wl_display|plugin \"wayland\"")
    set(failures "${failures}\n${what}: xcb not asked for, or Wayland tried (${result}):\n${err}"
        PARENT_SCOPE)
  endif()
endfunction()

# No DISPLAY, and a DISPLAY at which no X server answers (display numbers far above any in use
# and apart from those the probe's unit test listens at).
foreach(display "" ":7395")
  set_display("${display}")
  execute_process(COMMAND timeout -k 2 10 "${EXE}" TIMEOUT 15 RESULT_VARIABLE result
                  ERROR_VARIABLE err)
  if(result EQUAL 0 OR result EQUAL 124 OR NOT err MATCHES "platform plugin \"wayland\"")
    string(APPEND failures "\nDISPLAY='${display}': Wayland not asked for (${result}):\n${err}")
  endif()
endforeach()

# Something on the X socket of DISPLAY.
set_display(":7396")
set(ENV{XDG_SESSION_TYPE} wayland)
expect_xcb("an X server at DISPLAY :7396")
unset(ENV{XDG_SESSION_TYPE})

# -display names the X server Qt will use in place of DISPLAY, so the probe asks that one:
# with no DISPLAY, and with a DISPLAY where none answers.
foreach(display "" ":7395")
  set_display("${display}")
  expect_xcb("-display :7396, DISPLAY '${display}'" -display :7396)
endforeach()

# The user's choice, by the environment or by -platform, is what Qt gets: the window opens.
set(ENV{DISPLAY} ":7395")
foreach(how environment option)
  set(args "")
  if(how STREQUAL "environment")
    set(ENV{QT_QPA_PLATFORM} offscreen)
  else()
    unset(ENV{QT_QPA_PLATFORM})
    set(args -platform offscreen)
  endif()
  execute_process(COMMAND timeout -k 2 3 "${EXE}" ${args} TIMEOUT 10 RESULT_VARIABLE result
                  ERROR_VARIABLE err)
  if(NOT result EQUAL 124)
    string(APPEND failures "\nthe platform chosen by ${how} was not kept (${result}):\n${err}")
  endif()
endforeach()

# Neither an X server nor a Wayland compositor: the program says so in German and ends with 1,
# not with the toolkit's abort (134).
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
execute_process(COMMAND timeout -k 2 10 "${EXE}" TIMEOUT 15 RESULT_VARIABLE result
                ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT err MATCHES "vantrosel: Das Fenster lässt sich auf keinem Bildschirm öffnen")
  string(APPEND failures "
no display at all: not ended with 1 and the German word (${result}):
${err}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
