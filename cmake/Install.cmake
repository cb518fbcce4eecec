# Installing Vantrosel as a desktop program in the freedesktop places, and the Debian package.
# Included once from the top-level CMakeLists.txt, after the executable target exists and
# before tests/, whose install tests (tests/install) use the names and places set here.

include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the icon and the metainfo; the program looks for
# its desktop entry under this name to know it is installed (ui/common/install_location.h).
set(VANTROSEL_APP_ID "io.github.vantrosel.Vantrosel")
# AppStream wants its component id in lower case; the metainfo names the desktop entry it
# launches, so the entry and the icon keep the name installed copies already have.
set(VANTROSEL_COMPONENT_ID "io.github.vantrosel.vantrosel")
set(VANTROSEL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VANTROSEL_ICON_SVG "${PROJECT_SOURCE_DIR}/ui/common/icons/vantrosel.svg")

install(TARGETS vantrosel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The printing module, at the place the program looks for it relative to itself (ui/); read,
# not run, so without execute bits, as Debian wants shared objects.
install(TARGETS vantrosel_printing LIBRARY DESTINATION "${VANTROSEL_PRINTING_MODULE_INSTALL_DIR}"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES "${PROJECT_SOURCE_DIR}/data/${VANTROSEL_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/data/${VANTROSEL_COMPONENT_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${VANTROSEL_ICON_SVG}" RENAME "${VANTROSEL_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The PNG sizes are rendered from the same SVG at build time, so they always match the icon
# the program shows.
include("${PROJECT_SOURCE_DIR}/cmake/RenderIcon.cmake")
set(_vantrosel_pngs "")
foreach(size IN LISTS VANTROSEL_ICON_SIZES)
  set(png "${PROJECT_BINARY_DIR}/data/icons/${size}x${size}/${VANTROSEL_APP_ID}.png")
  vantrosel_render_picture("${VANTROSEL_ICON_SVG}" "${png}" ${size})
  list(APPEND _vantrosel_pngs "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(vantrosel_icons ALL DEPENDS ${_vantrosel_pngs})

# The licence, the changelog and the manual pages where Debian keeps them
# (/usr/share/doc/vantrosel, man1 in English and German), compressed as Debian does. The
# manual pages take the version and the date of the metainfo's release of this version.
file(STRINGS "${PROJECT_SOURCE_DIR}/data/${VANTROSEL_COMPONENT_ID}.metainfo.xml" _release
     REGEX "<release version=\"${PROJECT_VERSION}\" date=\"[0-9-]+\"")
if(NOT _release MATCHES "date=\"([0-9-]+)\"")
  message(FATAL_ERROR "the metainfo has no release ${PROJECT_VERSION} with a date")
endif()
set(VANTROSEL_RELEASE_DATE "${CMAKE_MATCH_1}")
find_program(GZIP gzip REQUIRED)
set(_vantrosel_docs "")
function(_vantrosel_gzip in out)
  add_custom_command(OUTPUT "${out}" DEPENDS "${in}" "${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake"
                     COMMAND "${CMAKE_COMMAND}" -DGZIP=${GZIP} -DIN=${in} -DOUT=${out}
                             -P "${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake" VERBATIM)
  set(_vantrosel_docs ${_vantrosel_docs} "${out}" PARENT_SCOPE)
endfunction()
set(_doc "${PROJECT_BINARY_DIR}/data/doc")
_vantrosel_gzip("${PROJECT_SOURCE_DIR}/data/changelog" "${_doc}/changelog.gz")
foreach(lang en de)
  set(suffix "")
  set(mandir "${CMAKE_INSTALL_MANDIR}/man1")
  if(NOT lang STREQUAL "en")
    set(suffix ".${lang}")
    set(mandir "${CMAKE_INSTALL_MANDIR}/${lang}/man1")
  endif()
  configure_file("${PROJECT_SOURCE_DIR}/data/vantrosel${suffix}.1.in" "${_doc}/${lang}/vantrosel.1"
                 @ONLY)
  _vantrosel_gzip("${_doc}/${lang}/vantrosel.1" "${_doc}/${lang}/vantrosel.1.gz")
  install(FILES "${_doc}/${lang}/vantrosel.1.gz" DESTINATION "${mandir}")
endforeach()
add_custom_target(vantrosel_docs ALL DEPENDS ${_vantrosel_docs})
install(FILES "${PROJECT_SOURCE_DIR}/data/copyright" "${_doc}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# Debian package: `cpack -G DEB` in the build folder gives vantrosel_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrosel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Vantrosel")
set(CPACK_PACKAGE_CONTACT "Vantrosel maintainers <maintainers@users.noreply.c-seed-4b881e86.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drift calculator for river rescue crews")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vantrosel estimates how far something floating in a river has drifted\n"
  "since it was seen. Crews enter the time and river kilometre of the\n"
  "sighting, an expected, a minimum and a maximum flow speed and some added\n"
  "minutes; the window shows the elapsed time, the distances drifted and the\n"
  "river kilometres reached. Inputs are kept as named profiles. The user\n"
  "interface is German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/vantrosel/vantrosel")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the executable links come from dpkg-shlibdeps; these are what it loads or reads
# at run time without linking: German texts of Qt's dialogs; the window's and the captions'
# fonts (fonts-liberation: Liberation Sans and Liberation Serif); the platform plugins; and
# Qt's Wayland platform, which is what the program runs on where no X server is there (without
# it Qt aborts at start). Its pictures are compiled in as pixels, so it needs no SVG support.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(VANTROSEL_RUNTIME_PACKAGES qt6-translations-l10n fonts-liberation qt6-qpa-plugins qt6-wayland)
list(JOIN VANTROSEL_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
