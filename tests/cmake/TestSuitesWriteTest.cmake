# cmake -P: the ctest entries written from a program's test listing (one per
# suite, slices of large suites, waiting suites, disabled and parameterised
# suites, log lines in the listing).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TestSuitesWrite.cmake)

set(_work ${CMAKE_CURRENT_BINARY_DIR}/test_suites_write_test)
file(MAKE_DIRECTORY ${_work})

set(_listing "loading the tables... done\nPlainTest.\n  First\n  Second\n  Third\n")
string(APPEND _listing "Answers/HospitalRoadTest.\n  Dismissed/unanswered  # GetParam() = 4-byte object <02-00 00-00>\n")
string(APPEND _listing "  Dismissed/refused  # GetParam() = 4-byte object <01-00 00-00>\n")
string(APPEND _listing "TypedTest/0.  # TypeParam = int\n  Works\n")
string(APPEND _listing "DISABLED_OldTest.\n  Once\n  Twice\n")
string(APPEND _listing "HalfTest.\n  Kept\n  DISABLED_Dropped\n")
string(APPEND _listing "BigTest.\n")
foreach(_i RANGE 1 85)
  string(APPEND _listing "  Case${_i}\n")
endforeach()
string(APPEND _listing "RoadTest.\n")
foreach(_i RANGE 1 10)
  string(APPEND _listing "  Walk${_i}\n")
endforeach()
file(WRITE ${_work}/listing.txt "${_listing}")

kc_write_test_suites(
  EXECUTABLE /bin/prog
  LISTING ${_work}/listing.txt
  OUTPUT ${_work}/entries.cmake
  WORKING_DIRECTORY /work/dir
  LABEL prog
  SLICE 40
  PROCESSORS 2
  WAITING "^Road"
  WAITING_SLICE 4
  WAITING_WEIGHT 15
  TEST_TIMEOUT 300
  ENTRY_TIMEOUT_CAP 1800
  ENVIRONMENT KC_TEST_TIMEOUT=300 ASAN_OPTIONS=a=1:b=2)

# Record what the written file declares.
function(add_test name)
  set_property(GLOBAL APPEND PROPERTY kc_names "${name}")
  set_property(GLOBAL PROPERTY "kc_cmd_${name}" "${ARGN}")
endfunction()
function(set_tests_properties name)
  # ARGV<n> keeps an argument whole where ARGN would split a list value.
  math(EXPR _last "${ARGC} - 1")
  foreach(_i RANGE 2 ${_last} 2)
    math(EXPR _j "${_i} + 1")
    set_property(GLOBAL PROPERTY "kc_${ARGV${_i}}_${name}" "${ARGV${_j}}")
  endforeach()
endfunction()
include(${_work}/entries.cmake)

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: got '${actual}', expected '${expected}'")
  endif()
endfunction()
function(prop out key name)
  get_property(_v GLOBAL PROPERTY "kc_${key}_${name}")
  set(${out} "${_v}" PARENT_SCOPE)
endfunction()

get_property(_names GLOBAL PROPERTY kc_names)
expect("entries" "${_names}"
  "PlainTest;Answers/HospitalRoadTest;TypedTest/0;DISABLED_OldTest;HalfTest;BigTest:1;BigTest:2;BigTest:3;RoadTest:1;RoadTest:2;RoadTest:3")

# name | command (arguments split by ",") | processors | timeout | cost
set(_cases
  "PlainTest|/bin/prog,--gtest_filter=PlainTest.*|2|1200|3"
  "Answers/HospitalRoadTest|/bin/prog,--gtest_filter=Answers/HospitalRoadTest.*|2|900|2"
  "TypedTest/0|/bin/prog,--gtest_filter=TypedTest/0.*|2|600|1"
  "HalfTest|/bin/prog,--gtest_filter=HalfTest.*|2|600|1"
  "BigTest:1|/bin/prog,--gtest_filter=BigTest.Case1:BigTest.Case2:BigTest.Case3:BigTest.Case4:BigTest.Case5:BigTest.Case6:BigTest.Case7:BigTest.Case8:BigTest.Case9:BigTest.Case10:BigTest.Case11:BigTest.Case12:BigTest.Case13:BigTest.Case14:BigTest.Case15:BigTest.Case16:BigTest.Case17:BigTest.Case18:BigTest.Case19:BigTest.Case20:BigTest.Case21:BigTest.Case22:BigTest.Case23:BigTest.Case24:BigTest.Case25:BigTest.Case26:BigTest.Case27:BigTest.Case28|2|1800|28"
  "RoadTest:1|/bin/prog,--gtest_filter=RoadTest.Walk1:RoadTest.Walk2:RoadTest.Walk3|1|1200|45"
  "RoadTest:3|/bin/prog,--gtest_filter=RoadTest.Walk7:RoadTest.Walk8:RoadTest.Walk9:RoadTest.Walk10|1|1500|60"
)
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _cmd)
  string(REPLACE "," ";" _cmd "${_cmd}")
  list(GET _fields 2 _slots)
  list(GET _fields 3 _timeout)
  list(GET _fields 4 _cost)
  get_property(_got GLOBAL PROPERTY "kc_cmd_${_name}")
  expect("${_name} command" "${_got}" "${_cmd}")
  set(_expected
    "PROCESSORS=${_slots}" "TIMEOUT=${_timeout}" "COST=${_cost}"
    "ENVIRONMENT=KC_TEST_TIMEOUT=300\;ASAN_OPTIONS=a=1:b=2" "WORKING_DIRECTORY=/work/dir"
    "SKIP_REGULAR_EXPRESSION=kc-tests: every test skipped")
  foreach(_pair IN LISTS _expected)
    string(FIND "${_pair}" "=" _at)
    string(SUBSTRING "${_pair}" 0 ${_at} _key)
    math(EXPR _at "${_at} + 1")
    string(SUBSTRING "${_pair}" ${_at} -1 _value)
    prop(_got ${_key} ${_name})
    expect("${_name} ${_key}" "${_got}" "${_value}")
  endforeach()
endforeach()

prop(_got DISABLED DISABLED_OldTest)
expect("a suite of disabled tests only" "${_got}" "TRUE")
prop(_got DISABLED HalfTest)
expect("a suite with one disabled test" "${_got}" "")

# The slices of a large suite hold every test once, none more than the slice.
foreach(_set IN ITEMS "BigTest;3;85;40" "RoadTest;3;10;4")
  list(GET _set 0 _suite)
  list(GET _set 1 _slices)
  list(GET _set 2 _total)
  list(GET _set 3 _most)
  set(_all "")
  foreach(_slice RANGE 1 ${_slices})
    get_property(_cmd GLOBAL PROPERTY "kc_cmd_${_suite}:${_slice}")
    list(GET _cmd 1 _filter)
    string(REPLACE "--gtest_filter=" "" _filter "${_filter}")
    string(REPLACE ":" ";" _part "${_filter}")
    list(LENGTH _part _size)
    if(_size GREATER _most)
      message(SEND_ERROR "${_suite}:${_slice} holds ${_size} tests, more than ${_most}")
    endif()
    list(APPEND _all ${_part})
  endforeach()
  list(LENGTH _all _count)
  list(REMOVE_DUPLICATES _all)
  list(LENGTH _all _distinct)
  expect("${_suite}'s tests over its slices" "${_count}/${_distinct}" "${_total}/${_total}")
endforeach()
