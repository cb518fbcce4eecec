# Writes a fontconfig configuration that offers only the fonts of the given Debian packages,
# as a minimal install of the program has them, with the aliases every Debian install has.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
set(dirs "")
foreach(package IN LISTS PACKAGES)
  execute_process(COMMAND dpkg-query -L "${package}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE listing ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the declared package ${package} is not installed here: ${err}")
  endif()
  string(REPLACE "\n" ";" files "${listing}")
  foreach(file IN LISTS files)
    if(file MATCHES "\\.(ttf|otf|ttc|otc|pfb|pfa|pcf\\.gz)$")
      get_filename_component(dir "${file}" DIRECTORY)
      list(APPEND dirs "${dir}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES dirs)
if(NOT dirs)
  message(FATAL_ERROR "none of the declared packages (${PACKAGES}) provides a font")
endif()
string(CONCAT conf "<?xml version=\"1.0\"?>\n"
       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n")
foreach(dir IN LISTS dirs)
  string(APPEND conf "  <dir>${dir}</dir>\n")
endforeach()
string(APPEND conf "  <cachedir>${OUT_DIR}/cache</cachedir>\n"
       "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
file(REMOVE_RECURSE "${OUT_DIR}")
file(WRITE "${OUT_DIR}/fonts.conf" "${conf}")

# What fontconfig then offers: the declared packages' fonts and nothing else (a broken file
# would fall back to the machine's whole configuration).
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "FONTCONFIG_FILE=${OUT_DIR}/fonts.conf"
                        fc-list --format "%{file}\n"
                OUTPUT_VARIABLE offered ERROR_VARIABLE err COMMAND_ERROR_IS_FATAL ANY)
if(NOT err STREQUAL "" OR offered STREQUAL "")
  message(FATAL_ERROR "fontconfig does not take ${OUT_DIR}/fonts.conf: ${err}")
endif()
string(REPLACE "\n" ";" offered "${offered}")
foreach(file IN LISTS offered)
  get_filename_component(dir "${file}" DIRECTORY)
  if(file AND NOT dir IN_LIST dirs)
    message(FATAL_ERROR "fontconfig offers ${file} beside the declared packages' fonts")
  endif()
endforeach()
