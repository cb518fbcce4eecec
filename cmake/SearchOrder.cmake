# The dynamic linker looks every symbol of every library up along one list: the program, then
# the libraries it names, in the order it names them, then theirs. The C library, the C++
# library and Qt's core and GUI libraries answer most of the ~13 000 look-ups at start, so a
# program that names them first is found sooner by all of them (0.7 to 0.9 % of the
# instructions at start here).
# ELF only; not under the sanitizers, whose runtime must come first.
function(vantrosel_search_common_libraries_first target)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR VANTROSEL_SANITIZE OR VANTROSEL_BUILD_FUZZ)
    return()
  endif()
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" -l:libc.so.6 -lstdc++
                      "$<TARGET_FILE:Qt6::Core>" "$<TARGET_FILE:Qt6::Gui>" "LINKER:--pop-state")
endfunction()
