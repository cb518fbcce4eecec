# The build-time SVG renderer, shared by the pictures compiled into the program and the icon
# sizes installed for the desktop. Rendering through Qt's SVG module keeps both the same as the
# SVG sources, and the program itself then needs no SVG support at run time.
include_guard(GLOBAL)

# The tool is not instrumented: sanitizer or fuzzer flags would only make the build fail on
# Qt's own leaks at exit.
if(CMAKE_CROSSCOMPILING)
  # The renderer runs on the build machine: a cross-build takes one built natively.
  set(VANTROSEL_HOST_RENDER_ICON "" CACHE FILEPATH "The render_icon tool built for this machine")
  if(NOT EXISTS "${VANTROSEL_HOST_RENDER_ICON}")
    message(FATAL_ERROR "A cross-build needs VANTROSEL_HOST_RENDER_ICON: the vantrosel_render_icon "
                        "target of a native build (scripts/build-windows.sh makes one)")
  endif()
  set(VANTROSEL_RENDER_TOOL "${VANTROSEL_HOST_RENDER_ICON}" CACHE INTERNAL "")
  set(VANTROSEL_RENDER_DEPENDS "${VANTROSEL_HOST_RENDER_ICON}" CACHE INTERNAL "")
else()
  find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)
  add_executable(vantrosel_render_icon "${PROJECT_SOURCE_DIR}/data/render_icon.cpp")
  target_link_libraries(vantrosel_render_icon PRIVATE Qt6::Gui Qt6::Svg)
  target_compile_options(vantrosel_render_icon PRIVATE -Wall -Wextra -Wpedantic
                         $<$<BOOL:${VANTROSEL_WERROR}>:-Werror>)
  set(VANTROSEL_RENDER_TOOL "$<TARGET_FILE:vantrosel_render_icon>" CACHE INTERNAL "")
  set(VANTROSEL_RENDER_DEPENDS vantrosel_render_icon CACHE INTERNAL "")
endif()

# Renders svg to a size x size picture at out: a PNG, or raw pixels for a name ending in .argb
# (see data/render_icon.cpp). The rule lives in the calling directory, so that targets there
# (a resource file, a custom target) can depend on out.
function(vantrosel_render_picture svg out size)
  get_filename_component(dir "${out}" DIRECTORY)
  get_filename_component(name "${out}" NAME)
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
            "${VANTROSEL_RENDER_TOOL}" "${svg}" "${out}" ${size}
    DEPENDS ${VANTROSEL_RENDER_DEPENDS} "${svg}"
    COMMENT "Rendering ${name} at ${size}x${size}"
    VERBATIM)
endfunction()
