# add_core_test(NAME SOURCES...): a GoogleTest program on the Qt-free core.
function(add_core_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE quorvex_core quorvex_options GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        QUORVEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QUORVEX_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS core)
endfunction()

# add_ui_test(NAME SOURCES...): a Qt Test program on the windows, run offscreen.
function(add_ui_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE quorvex_ui quorvex_options Qt6::Test)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_compile_definitions(${name} PRIVATE
        QUORVEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QUORVEX_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ui ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
