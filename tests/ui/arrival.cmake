# The arrival window with the real main window it follows.
add_executable(vantrosel_arrival_tests
  main_window_fixture.cpp
  arrival_window_test.cpp
)
target_link_libraries(vantrosel_arrival_tests PRIVATE vantrosel_qt_test_main vantrosel_ui_test_support
                      Qt6::Test)
gtest_discover_tests(vantrosel_arrival_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
# The picture once more on a screen at 200 %.
add_test(NAME "ArrivalPicture.AtAScaleOf2"
         COMMAND vantrosel_arrival_tests --gtest_filter=ArrivalPicture.*)
set_tests_properties("ArrivalPicture.AtAScaleOf2" PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 120)
