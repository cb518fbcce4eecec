# Tests of the profile dialog, the viewer and the profile flows through the main window.
add_executable(vantrosel_profile_window_tests
  profile_dialog_test.cpp
  profile_viewer_test.cpp
  profile_flows_test.cpp
)
target_link_libraries(vantrosel_profile_window_tests PRIVATE vantrosel_qt_test_main
                      vantrosel_ui_test_support Qt6::Test)
gtest_discover_tests(vantrosel_profile_window_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

# Screenshots of the dialog and the viewer under Xvfb: scripts/screenshot-dialogs.sh.
add_executable(vantrosel_profile_window_shots profile_window_shots.cpp)
target_link_libraries(vantrosel_profile_window_shots PRIVATE vantrosel_ui_test_support Qt6::Test)
