# Read /work/main/HOUSE_RULES.md before working in this tree (rules for every engineer).
# One library target per folder, named after the folder path (platform/engine -> platform_engine).
function(bc_library name)
    cmake_parse_arguments(BC "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${BC_DEPS})
endfunction()

# One test program per source file; each test runs in its own process.
function(bc_tests)
    cmake_parse_arguments(BC "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(src ${sources})
        get_filename_component(base ${src} NAME_WE)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
        string(REPLACE "/" "_" prefix ${rel})
        set(target ${prefix}_${base})
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE ${BC_DEPS} test_support GTest::gtest GTest::gtest_main GTest::gmock)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "BEAUTYCARE_TEST=1")
    endforeach()
endfunction()
