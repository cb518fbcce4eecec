# Tests of the main window, its seams and the spin button.
find_package(Qt6 REQUIRED COMPONENTS Test Svg)
add_executable(vantrosel_main_window_tests
  main_window_fixture.cpp
  main_window_test.cpp
  main_window_print_test.cpp
  main_window_access_test.cpp
  spin_button_test.cpp
  message_box_test.cpp
  print_dialog_test.cpp
  main_window_profiles_test.cpp
  german_test.cpp
  label_fit_test.cpp
)
if(WIN32)
  target_sources(vantrosel_main_window_tests PRIVATE install_location_win_test.cpp)
endif()
target_link_libraries(vantrosel_main_window_tests PRIVATE vantrosel_qt_test_main vantrosel_ui_test_support
                      Qt6::Test Qt6::Svg)
# The pictures are checked against their SVGs, rendered as the build renders them.
target_compile_definitions(vantrosel_main_window_tests PRIVATE
                           VANTROSEL_ICON_DIR="${PROJECT_SOURCE_DIR}/ui/common/icons")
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
