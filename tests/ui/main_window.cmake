# Tests of the main window, its seams and the spin button.
# The pictures are checked against their SVGs where the SVG module is there (the Windows
# cross-build has only the base toolkit); the native build has it for rendering them anyway.
if(WIN32)
  find_package(Qt6 QUIET COMPONENTS Svg)
else()
  find_package(Qt6 REQUIRED COMPONENTS Svg)
endif()
add_executable(vantrosel_main_window_tests
  main_window_fixture.cpp
  main_window_test.cpp
  main_window_print_test.cpp
  main_window_access_test.cpp
  spin_button_test.cpp
  shades_test.cpp
  message_box_test.cpp
  print_dialog_test.cpp
  main_window_profiles_test.cpp
  german_test.cpp
  label_fit_test.cpp
  measure_window_test.cpp
)
if(WIN32)
  target_sources(vantrosel_main_window_tests PRIVATE install_location_win_test.cpp)
endif()
target_link_libraries(vantrosel_main_window_tests PRIVATE vantrosel_qt_test_main vantrosel_ui_test_support
                      Qt6::Test)
if(TARGET Qt6::Svg)
  target_link_libraries(vantrosel_main_window_tests PRIVATE Qt6::Svg)
  target_compile_definitions(vantrosel_main_window_tests PRIVATE VANTROSEL_HAVE_SVG)
endif()
target_compile_definitions(vantrosel_main_window_tests PRIVATE
                           VANTROSEL_ICON_DIR="${PROJECT_SOURCE_DIR}/ui/common/icons")
if(TARGET vantrosel_printing)
  target_compile_definitions(vantrosel_main_window_tests PRIVATE
                             VANTROSEL_PRINTING_MODULE_BUILD_DIR="$<TARGET_FILE_DIR:vantrosel_printing>")
  add_dependencies(vantrosel_main_window_tests vantrosel_printing)
endif()
gtest_discover_tests(vantrosel_main_window_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
# The pictures once more on screens at 150 % and at 300 %.
foreach(scale IN ITEMS 1.5 3)
  add_test(NAME "MainWindowPictures.AtAScaleOf${scale}"
           COMMAND vantrosel_main_window_tests
                   --gtest_filter=*TheToolButtonsDrawTheirPicturesAtTheScreensPixelDensity)
  set_tests_properties("MainWindowPictures.AtAScaleOf${scale}" PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}"
                       TIMEOUT 120)
endforeach()
