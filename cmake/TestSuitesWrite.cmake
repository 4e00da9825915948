# Run by ctest (see TestSuites.cmake): lists a GoogleTest program's tests and
# writes the ctest entries, one per suite or slice of a suite.

function(kc_test_suites_quote out text)
  set(_guard "==")
  while(text MATCHES "]${_guard}]")
    string(APPEND _guard "=")
  endwhile()
  set(${out} "[${_guard}[${text}]${_guard}]" PARENT_SCOPE)
endfunction()

function(kc_write_test_suites)
  cmake_parse_arguments(PARSE_ARGV 0 _kc ""
    "EXECUTABLE;LISTING;OUTPUT;WORKING_DIRECTORY;LABEL;SLICE;PROCESSORS;WAITING;WAITING_SLICE;WAITING_WEIGHT;TEST_TIMEOUT;ENTRY_TIMEOUT_CAP"
    "ENVIRONMENT")
  if(_kc_LISTING)
    # A saved listing in place of the program's (the writer's own test).
    file(READ ${_kc_LISTING} _listed)
  else()
    execute_process(
      COMMAND ${_kc_EXECUTABLE} --gtest_list_tests
      WORKING_DIRECTORY ${_kc_WORKING_DIRECTORY}
      TIMEOUT 120
      OUTPUT_VARIABLE _listed
      ERROR_VARIABLE _errors
      RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
      message(FATAL_ERROR "Listing the tests of ${_kc_EXECUTABLE} failed (${_result}):\n${_listed}\n${_errors}")
    endif()
  endif()

  # "Suite." lines, each followed by "  Test" lines; either may end in a
  # "# TypeParam = ..." or "# GetParam() = ..." comment. Anything else (a log
  # line of the program's start) is no test.
  string(REPLACE ";" "" _listed "${_listed}")
  string(REPLACE "[" "" _listed "${_listed}")
  string(REPLACE "]" "" _listed "${_listed}")
  string(REPLACE "\n" ";" _lines "${_listed}")
  set(_suites "")
  set(_suite "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      string(MAKE_C_IDENTIFIER "${_suite}" _key)
      if(NOT DEFINED _tests_${_key})
        list(APPEND _suites "${_suite}")
        set(_tests_${_key} "")
        set(_disabled_${_key} 0)
      endif()
    elseif(_suite AND _line MATCHES "^  ([A-Za-z_0-9][A-Za-z0-9_/]*)( +#.*)?$")
      set(_test "${CMAKE_MATCH_1}")
      if(_suite MATCHES "^DISABLED_" OR _test MATCHES "^DISABLED_")
        math(EXPR _disabled_${_key} "${_disabled_${_key}} + 1")
      else()
        list(APPEND _tests_${_key} "${_test}")
      endif()
    else()
      set(_suite "")
    endif()
  endforeach()

  set(_env "")
  foreach(_var IN LISTS _kc_ENVIRONMENT)
    string(APPEND _env ";${_var}")
  endforeach()
  string(SUBSTRING "${_env}" 1 -1 _env)
  kc_test_suites_quote(_env_q "${_env}")
  kc_test_suites_quote(_exe_q "${_kc_EXECUTABLE}")
  kc_test_suites_quote(_dir_q "${_kc_WORKING_DIRECTORY}")

  set(_script "")
  foreach(_suite IN LISTS _suites)
    string(MAKE_C_IDENTIFIER "${_suite}" _key)
    set(_tests ${_tests_${_key}})
    list(LENGTH _tests _count)
    if(_count EQUAL 0)
      # Only disabled tests: shown as disabled, as before.
      kc_test_suites_quote(_name_q "${_suite}")
      string(APPEND _script "add_test(${_name_q} ${_exe_q} --gtest_filter=${_suite}.*)\n"
                            "set_tests_properties(${_name_q} PROPERTIES DISABLED TRUE LABELS ${_kc_LABEL})\n")
      continue()
    endif()
    if(NOT "${_kc_WAITING}" STREQUAL "" AND _suite MATCHES "${_kc_WAITING}")
      set(_most ${_kc_WAITING_SLICE})
      set(_slots 1)
      set(_weight ${_kc_WAITING_WEIGHT})
    else()
      set(_most ${_kc_SLICE})
      set(_slots ${_kc_PROCESSORS})
      set(_weight 1)
    endif()
    # Slices of near equal size, none above the most.
    math(EXPR _slices "(${_count} + ${_most} - 1) / ${_most}")
    set(_first 0)
    foreach(_slice RANGE 1 ${_slices})
      math(EXPR _end "${_count} * ${_slice} / ${_slices}")
      math(EXPR _size "${_end} - ${_first}")
      if(_slices EQUAL 1)
        set(_name "${_suite}")
        set(_filter "${_suite}.*")
      else()
        set(_name "${_suite}:${_slice}")
        list(SUBLIST _tests ${_first} ${_size} _part)
        list(TRANSFORM _part PREPEND "${_suite}.")
        string(REPLACE ";" ":" _filter "${_part}")
      endif()
      set(_first ${_end})
      math(EXPR _timeout "${_kc_TEST_TIMEOUT} * (${_size} + 1)")
      if(_timeout GREATER _kc_ENTRY_TIMEOUT_CAP)
        set(_timeout ${_kc_ENTRY_TIMEOUT_CAP})
      endif()
      math(EXPR _cost "${_size} * ${_weight}")
      kc_test_suites_quote(_name_q "${_name}")
      kc_test_suites_quote(_filter_q "--gtest_filter=${_filter}")
      string(APPEND _script
        "add_test(${_name_q} ${_exe_q} ${_filter_q})\n"
        "set_tests_properties(${_name_q} PROPERTIES WORKING_DIRECTORY ${_dir_q} LABELS ${_kc_LABEL}"
        " TIMEOUT ${_timeout} PROCESSORS ${_slots} COST ${_cost}"
        " SKIP_REGULAR_EXPRESSION [==[kc-tests: every test skipped]==] ENVIRONMENT ${_env_q})\n")
    endforeach()
  endforeach()
  file(WRITE ${_kc_OUTPUT} "${_script}")
endfunction()
