# Tests of the GUI layer's system utilities: exceptions, the date value, date and number
# formatting and the regional settings.
add_executable(sysutils_tests ${CMAKE_CURRENT_LIST_DIR}/sysutils_test.cpp)
target_link_libraries(sysutils_tests PRIVATE kvgui kv_options GTest::gtest_main)
gtest_discover_tests(sysutils_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
