# Checks the installed licence, changelog and manual pages as Debian's tools read them: a
# machine-readable copyright file whose licence text is the repository's LICENSE, a changelog
# dpkg-parsechangelog reads, manual pages groff formats without a warning, both compressed
# without a time stamp, and each naming the project's version.
cmake_minimum_required(VERSION 3.25)
foreach(tool GROFF DPKG_PARSECHANGELOG)
  if(NOT ${tool} OR ${tool} MATCHES "NOTFOUND")
    message(FATAL_ERROR "${tool} not found (groff-base, dpkg-dev)")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# copyright: the DEP-5 header, one stanza for every file, and the licence paragraph holding
# LICENSE's permission text, indented by one space with " ." for empty lines.
file(READ "${PREFIX}/${DOCDIR}/copyright" copyright)
foreach(needle "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
               "\nFiles: *\nCopyright: 2026 The Vantrosel developers\nLicense: Expat\n")
  string(FIND "${copyright}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the copyright file lacks:\n${needle}")
  endif()
endforeach()
if(NOT copyright MATCHES "^Format: ")
  message(FATAL_ERROR "the copyright file does not start with its Format field")
endif()
file(READ "${SOURCE_DIR}/LICENSE" licence)
if(NOT licence MATCHES "Copyright \\(c\\) 2026 The Vantrosel developers\n")
  message(FATAL_ERROR "LICENSE lacks its copyright line")
endif()
string(FIND "${licence}" "Permission is hereby granted" at)
string(SUBSTRING "${licence}" ${at} -1 permission)
string(REGEX REPLACE "\n\n" "\n.\n" permission "${permission}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" permission "${permission}")
string(FIND "${copyright}" "\nLicense: Expat\n ${permission}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the copyright file's Expat paragraph is not LICENSE's text")
endif()

# Compressed files: gzip without a file name or a time stamp in the header (reproducible).
function(gunzip gz out)
  file(READ "${gz}" header HEX LIMIT 8)
  if(NOT header MATCHES "^1f8b08" OR NOT header MATCHES "^1f8b0800")
    message(FATAL_ERROR "${gz}: not gzip, or gzip with a file name in its header (${header})")
  endif()
  if(NOT header MATCHES "00000000$")
    message(FATAL_ERROR "${gz}: a time stamp in the gzip header (${header})")
  endif()
  execute_process(COMMAND gzip -dc "${gz}" OUTPUT_FILE "${out}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

gunzip("${PREFIX}/${DOCDIR}/changelog.gz" "${WORK_DIR}/changelog")
execute_process(COMMAND "${DPKG_PARSECHANGELOG}" -l "${WORK_DIR}/changelog" -S Version
                OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE err
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT version STREQUAL VERSION OR NOT err STREQUAL "")
  message(FATAL_ERROR "the changelog's latest version is ${version}, not ${VERSION}:\n${err}")
endif()

# Each page names the main window's six keys, in its own language.
foreach(page_keys "man1/vantrosel.1.gz|Ctrl" "de/man1/vantrosel.1.gz|Strg")
  string(REPLACE "|" ";" page_keys "${page_keys}")
  list(GET page_keys 0 page)
  list(GET page_keys 1 modifier)
  string(REPLACE "/" "_" name "${page}")
  gunzip("${PREFIX}/${MANDIR}/${page}" "${WORK_DIR}/${name}")
  file(READ "${WORK_DIR}/${name}" text)
  foreach(key "P\nDrucken" "O\nProfil laden" "S\nProfil speichern" "Q\nnach Hause"
              "T\nAnkunft bei km" "M\nStr")
    if(NOT text MATCHES "\\.B ${modifier}\\+${key}")
      message(FATAL_ERROR "${page} does not name the key ${modifier}+${key}")
    endif()
  endforeach()
  file(STRINGS "${WORK_DIR}/${name}" th REGEX "^\\.TH ")
  if(NOT th MATCHES "^\\.TH VANTROSEL 1 \"[0-9]+-[0-9]+-[0-9]+\" \"Vantrosel ${VERSION}\"")
    message(FATAL_ERROR "${page}: its title line does not name version ${VERSION}: ${th}")
  endif()
  # Lintian's check: groff with every warning on, as man --warnings runs it.
  execute_process(COMMAND "${GROFF}" -man -Tutf8 -K utf8 -ww -z "${WORK_DIR}/${name}"
                  RESULT_VARIABLE result ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}: groff warns:\n${warnings}")
  endif()
endforeach()
