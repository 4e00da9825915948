# ctest entries for a GoogleTest program: one entry per test suite, a large
# suite cut into slices, so a process starts per suite and not per test (a
# sanitizer-built program's start costs more than most of its tests).
#
#   kc_add_test_suites(<target>
#     [WAITING <regex>]    the suites whose tests mostly wait on the clock (time-outs,
#                          a server's answers, a Java VM's replies) and little on the
#                          processor: their entries take one ctest slot where a
#                          CPU-bound entry takes KC_TEST_CPU_SLOTS, so a run with
#                          `ctest -j <2 x cores>` holds more of them at once, and they
#                          are cut into slices of KC_TEST_WAITING_SLICE tests
#     [ENVIRONMENT <var=value>...])
#
# A CPU-bound entry holds at most KC_TEST_SLICE tests. Without the timings of an
# earlier run (a fresh clone), ctest starts the entries of the most tests first,
# a waiting test counted as KC_TEST_WAITING_WEIGHT CPU-bound ones.
#
# The tests are listed when ctest starts (as gtest_discover_tests' PRE_TEST
# mode does): whenever the program is newer than the list. Each entry runs
# with KC_TEST_TIMEOUT, the bound of one test (tests/support/TestMain.cpp names
# the test that passes it), and a ctest TIMEOUT over the whole entry.
# Entries are named after the suite ("Suite", or "Suite:2" for the second
# slice), so `ctest -R Suite` still picks a suite; a failing entry's output ends
# with gtest's list of the failed tests by name.

set(KC_TEST_TIMEOUT 300 CACHE STRING "Seconds one test may run before it is ended and named")
set(KC_TEST_SLICE 40 CACHE STRING "At most this many tests in one ctest entry")
set(KC_TEST_CPU_SLOTS 2 CACHE STRING "ctest slots (PROCESSORS) a CPU-bound test entry takes")
set(KC_TEST_WAITING_SLICE 4 CACHE STRING "At most this many tests in one ctest entry of a suite that mostly waits")
set(KC_TEST_WAITING_WEIGHT 15 CACHE STRING "A waiting test's cost against a CPU-bound one's, to order a first run")
set(KC_TEST_ENTRY_TIMEOUT_CAP 1800 CACHE STRING "Upper bound in seconds of one ctest entry (a suite or slice)")

set(_KC_TEST_SUITES_WRITER ${CMAKE_CURRENT_LIST_DIR}/TestSuitesWrite.cmake)

function(kc_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 _kc "" "WAITING" "ENVIRONMENT")
  set(_env "")
  foreach(_var IN ITEMS KC_TEST_TIMEOUT=${KC_TEST_TIMEOUT} ${_kc_ENVIRONMENT})
    string(APPEND _env " [==[${_var}]==]")
  endforeach()

  set(_base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  set(_include ${_base}_include.cmake)
  set(_list ${_base}.cmake)
  set(_exe "$<TARGET_FILE:${target}>")
  file(GENERATE OUTPUT ${_include} CONTENT
"if(EXISTS [==[${_exe}]==])
  if(NOT EXISTS [==[${_list}]==]
     OR [==[${_exe}]==] IS_NEWER_THAN [==[${_list}]==]
     OR [==[${_KC_TEST_SUITES_WRITER}]==] IS_NEWER_THAN [==[${_list}]==]
     OR [==[${_include}]==] IS_NEWER_THAN [==[${_list}]==])
    include([==[${_KC_TEST_SUITES_WRITER}]==])
    kc_write_test_suites(
      EXECUTABLE [==[${_exe}]==]
      OUTPUT [==[${_list}]==]
      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]
      LABEL ${target}
      SLICE ${KC_TEST_SLICE}
      PROCESSORS ${KC_TEST_CPU_SLOTS}
      WAITING [==[${_kc_WAITING}]==]
      WAITING_SLICE ${KC_TEST_WAITING_SLICE}
      WAITING_WEIGHT ${KC_TEST_WAITING_WEIGHT}
      TEST_TIMEOUT ${KC_TEST_TIMEOUT}
      ENTRY_TIMEOUT_CAP ${KC_TEST_ENTRY_TIMEOUT_CAP}
      ENVIRONMENT${_env})
  endif()
  include([==[${_list}]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()
