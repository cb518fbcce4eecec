# Runs the real executable with its command line: answers and refusals come before any window,
# without a display, and Qt's own options still reach the toolkit.
cmake_minimum_required(VERSION 3.25)
foreach(var EXE VERSION HOME_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}")
set(ENV{HOME} "${HOME_DIR}")
set(ENV{XDG_CONFIG_HOME} "${HOME_DIR}/.config")
set(ENV{XDG_DATA_HOME} "${HOME_DIR}/.local/share")
# No display of any kind: a program that made its QApplication would abort here.
foreach(var DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE)
  unset(ENV{${var}})
endforeach()

set(failures "")
set(launch "${EXE}")
set(run_timeout 10)
include("${CMAKE_CURRENT_LIST_DIR}/../support/command_run.cmake")

string(REPLACE "." "\\." version_re "${VERSION}")
run(0 "^vantrosel ${version_re}\n$" - --version)
run(0 "^vantrosel ${version_re}\n$" - -v)
# Qt's options beside it change nothing: the answer still comes without a display.
run(0 "^vantrosel ${version_re}\n$" - -platform xcb --version)
run(0 "^vantrosel ${version_re}\n$" - -visual 0x21 -qdevel -qdebug --version)
set(help_re "^Aufruf: vantrosel \\[Optionen\\]\n.*Wasserrettung.*"
            "Strg\\+P +Drucken\n +Strg\\+O +Profil laden\n +Strg\\+S +Profil speichern\n"
            " +Strg\\+Q +nach Hause[^\n]*\n +Strg\\+T +Ankunft bei km[^\n]*\n"
            " +Strg\\+M +Strömung messen.*vantrosel\\.INI.*"
            "~/\\.local/share/Vantrosel/.*neben dem Programm.*-h, --help.*-v, --version.*-platform")
string(CONCAT help_re ${help_re})
run(0 "${help_re}" - --help)
run(0 "${help_re}" - -h)

# An answer that cannot be written is no answer: a full disk, a closed output.
if(EXISTS /dev/full)
  foreach(where ">/dev/full" ">&-")
    foreach(option --version --help)
      execute_process(COMMAND sh -c "exec \"$0\" $1 ${where}" "${EXE}" ${option}
                      TIMEOUT ${run_timeout} RESULT_VARIABLE status ERROR_VARIABLE said)
      if(NOT status EQUAL 1 OR NOT said MATCHES "Die Ausgabe ließ sich nicht schreiben")
        string(APPEND failures "\n${option} ${where}: status ${status}, said \"${said}\"")
      endif()
    endforeach()
  endforeach()
endif()

set(hint "\n„vantrosel --help“ zeigt die Optionen\\.\n$")
run(2 - "^vantrosel: unbekannte Option „--bogus“${hint}" --bogus)
run(2 - "^vantrosel: unbekannte Option „-x“${hint}" -x)
run(2 - "^vantrosel: unbekannte Option „--bogus“${hint}" --version --bogus)
run(2 - "^vantrosel: zur Option „-platform“ fehlt der Wert${hint}" -platform)
run(2 - "^vantrosel: die Option „--version“ nimmt keinen Wert${hint}" --version=2)
run(2 - "^vantrosel: unerwartetes Argument „profile\\.ini“" profile.ini)
# A stray argument is refused even where --help or --version would answer.
run(2 - "^vantrosel: unerwartetes Argument „extra“" --help extra)
run(2 - "^vantrosel: unerwartetes Argument „extra“" --version extra)
# Qt reads -platform's value only as the next argument, so "=" would silently lose it.
run(2 - "^vantrosel: die Option „-platform“ nimmt ihren Wert als eigenes Argument" -platform=xcb)

# With a platform at hand a refused command line still opens no window: it ends at once
# instead of running on.
set(ENV{QT_QPA_PLATFORM} offscreen)
run(2 - "unbekannte Option" --bogus)
unset(ENV{QT_QPA_PLATFORM})

# Qt's own options pass the program's reading and reach QApplication: with -platform
# offscreen the window opens without a display and runs until the test stops it.
# CMake 3.31 (Debian 13) gives up waiting at TIMEOUT but leaves the process running, so the
# program is ended by coreutils' timeout instead (status 124 when it was still running;
# it ends the whole process group, so nothing the program started stays either).
execute_process(COMMAND timeout -k 2 3 "${EXE}" -platform offscreen -style Fusion -reverse
                        -qwindowtitle Test
                TIMEOUT 10 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 124)
  string(APPEND failures "\nvantrosel with Qt's options ended (${result}):\n${out}\n${err}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
