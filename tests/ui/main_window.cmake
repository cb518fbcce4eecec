# Tests of the main window, its seams and the spin button.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(vantrosel_main_window_tests
  main_window_fixture.cpp
  main_window_test.cpp
  main_window_print_test.cpp
  spin_button_test.cpp
  message_box_test.cpp
  print_dialog_test.cpp
  profile_test_support.cpp
  main_window_profiles_test.cpp
  german_test.cpp
  label_fit_test.cpp
)
if(WIN32)
  target_sources(vantrosel_main_window_tests PRIVATE install_location_win_test.cpp)
endif()
target_link_libraries(vantrosel_main_window_tests PRIVATE vantrosel_qt_test_main vantrosel_seam_fakes
                      Qt6::Test)
gtest_discover_tests(vantrosel_main_window_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
