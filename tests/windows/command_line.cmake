# The Windows program's answers on its command line, with its output redirected to a pipe
# and to a file: UTF-8 with Windows' line ends, and a help that names only what Windows has.
# (execute_process and file(READ) drop the CR of each CRLF; the file's bytes are read as hex.)
cmake_minimum_required(VERSION 3.25)
foreach(var EXE VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()
set(launch ${EMULATOR} "${EXE}")
set(failures "")

set(run_timeout 60)
include("${CMAKE_CURRENT_LIST_DIR}/../support/command_run.cmake")

string(REPLACE "." "\\." version_re "${VERSION}")
run(0 "^vantrosel ${version_re}\n$" - --version)
set(help_re "^Aufruf: vantrosel \\[Optionen\\]\n.*für die Wasserrettung.*"
            "Strg\\+P +Drucken\n +Strg\\+O +Profil laden\n +Strg\\+S +Profil speichern\n"
            " +Strg\\+Q +nach Hause[^\n]*\n +Strg\\+T +Ankunft bei km[^\n]*\n"
            " +Strg\\+M +Strömung messen.*%APPDATA%\\\\Vantrosel\\\\vantrosel\\.INI.*-v, --version.*"
            "-style Fusion")
string(CONCAT help_re ${help_re})
run(0 "${help_re}" - --help)
run(2 - "^vantrosel: unbekannte Option „--bogus“\n„vantrosel --help“ zeigt die Optionen\\.\n$"
    --bogus)

# Nothing of X or of a Unix manual.
execute_process(COMMAND ${launch} --help TIMEOUT 60 OUTPUT_VARIABLE help)
foreach(unix "xcb" "-display" "man vantrosel" "~/")
  string(FIND "${help}" "${unix}" at)
  if(NOT at EQUAL -1)
    string(APPEND failures "\nThe Windows help names \"${unix}\":\n${help}")
  endif()
endforeach()

# Redirected into a file, as "vantrosel --help > hilfe.txt" in cmd: the same UTF-8 bytes.
set(file "${CMAKE_CURRENT_BINARY_DIR}/help.txt")
file(REMOVE "${file}")
execute_process(COMMAND ${launch} --help TIMEOUT 60 OUTPUT_FILE "${file}" RESULT_VARIABLE result)
file(READ "${file}" written HEX)
string(REPLACE "\n" "\r\n" help_crlf "${help}")
string(HEX "${help_crlf}" expected)
if(NOT result EQUAL 0 OR NOT written STREQUAL expected)
  string(APPEND failures "\nThe help redirected into a file (exit ${result}) differs:\n${written}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
