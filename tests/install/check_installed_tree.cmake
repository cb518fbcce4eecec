# Checks an installed prefix: exactly the expected files, PNG icons of the sizes their folders
# name, and a desktop entry and metainfo that point at what was installed.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake")

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT found)
vantrosel_expected_files(expected)
vantrosel_expect_same_files("install into ${PREFIX}" "${expected}" "${found}")

file(READ "${PREFIX}/${BINDIR}/vantrosel" elf HEX LIMIT 4)
if(NOT elf STREQUAL "7f454c46")
  message(FATAL_ERROR "${BINDIR}/vantrosel is not an executable")
endif()

foreach(size IN LISTS ICON_SIZES)
  set(png "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  file(READ "${png}" signature HEX LIMIT 8)
  file(READ "${png}" width HEX OFFSET 16 LIMIT 4)
  file(READ "${png}" height HEX OFFSET 20 LIMIT 4)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png}: not a ${size}x${size} PNG (${width}x${height})")
  endif()
endforeach()

file(STRINGS "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop" entry)
foreach(expected_line "Exec=vantrosel" "Icon=${APP_ID}" "GenericName=Drift Calculator"
                      "GenericName[de]=Abdriftrechner")
  if(NOT expected_line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks the line ${expected_line}")
  endif()
endforeach()

file(READ "${PREFIX}/${DATADIR}/metainfo/${COMPONENT_ID}.metainfo.xml" metainfo)
foreach(needle "<id>${COMPONENT_ID}</id>" "<project_license>MIT</project_license>"
               "<summary xml:lang=\"de\">" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
               "<release version=\"${VERSION}\"" "<screenshot type=\"default\">")
  string(FIND "${metainfo}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo lacks ${needle}")
  endif()
endforeach()

# The screenshot the metainfo names lies in the repository under the path its address ends in.
string(REGEX MATCH "<image>https://raw\\.githubusercontent\\.com/[^/]+/[^/]+/[^/]+/([^<]+)</image>"
       image "${metainfo}")
if(NOT image OR NOT EXISTS "${SOURCE_DIR}/${CMAKE_MATCH_1}")
  message(FATAL_ERROR "the metainfo's screenshot is not in the repository: ${image}")
endif()
