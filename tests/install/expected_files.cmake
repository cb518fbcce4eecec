# The files an install of Vantrosel consists of, relative to its prefix, sorted.
# Needs APP_ID, COMPONENT_ID, BINDIR, DATADIR, DOCDIR, MANDIR, PRINTING_MODULE and ICON_SIZES
# (comma-separated) to be set.
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
function(vantrosel_expected_files out)
  set(files
      "${BINDIR}/vantrosel"
      "${PRINTING_MODULE}"
      "${DATADIR}/applications/${APP_ID}.desktop"
      "${DATADIR}/metainfo/${COMPONENT_ID}.metainfo.xml"
      "${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg"
      "${DOCDIR}/copyright"
      "${DOCDIR}/changelog.gz"
      "${MANDIR}/man1/vantrosel.1.gz"
      "${MANDIR}/de/man1/vantrosel.1.gz")
  foreach(size IN LISTS ICON_SIZES)
    list(APPEND files "${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  endforeach()
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Fails with both lists when they differ.
function(vantrosel_expect_same_files what expected actual)
  if(NOT "${expected}" STREQUAL "${actual}")
    string(REPLACE ";" "\n  " e "${expected}")
    string(REPLACE ";" "\n  " a "${actual}")
    message(FATAL_ERROR "${what}: the files differ.\nexpected:\n  ${e}\nfound:\n  ${a}")
  endif()
endfunction()
