# One program for each folder of tests/, named <folder>_tests. tests/support holds their fixtures.

find_package(GTest REQUIRED)
include(GoogleTest)

add_library(ladle_test_headers INTERFACE)
target_include_directories(ladle_test_headers INTERFACE tests)
ladle_library(ladle_test_support tests/support ladle_levels ladle_test_headers GTest::gmock)

add_library(ladle_test_main OBJECT tests/support/main.cpp)
target_link_libraries(ladle_test_main PUBLIC ladle_test_support)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM folders support)
foreach(folder ${folders})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(NOT sources)
        continue()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ladle_test_main)
    add_dependencies(${folder}_tests assets)
    if(folder STREQUAL "campaign")
        # These are long, so each case is a test of its own and they run side by side.
        gtest_discover_tests(campaign_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            NO_PRETTY_VALUES PROPERTIES LABELS campaign)
    else()
        add_test(NAME ${folder} COMMAND ${folder}_tests)
    endif()
endforeach()
