# The fuzz targets (fuzz/): a clang build of their own (libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer), the same in every preset,
# so only the test build has them. They are built in the build step, with
# their own progress on the terminal. Included before the layers, so that the
# build starts them first and they run beside the main build, on their share
# of the jobs the build was asked for (cmake/FuzzBuild.cmake; KC_FUZZ_JOBS
# sets the number). KC_FUZZ_BUILD_DIR is their build folder.
include(ExternalProject)
find_program(KC_CLANGXX clang++ REQUIRED)
cmake_host_system_information(RESULT _kc_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(KC_FUZZ_JOBS "" CACHE STRING
  "Jobs of the fuzz sub-build; empty: a third of the build's -j (of the cores without one)")
set(KC_FUZZ_BUILD_DIR ${PROJECT_BINARY_DIR}/fuzz)
# The warnings-as-errors and debug-information choices of this build hold for
# the fuzz targets' build too (cmake/Warnings.cmake).
set(_kc_fuzz_args -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DKC_WARNINGS_AS_ERRORS=${KC_WARNINGS_AS_ERRORS} -DKC_DEBUG_LINES_ONLY=${KC_DEBUG_LINES_ONLY})
if(KC_COMPILER_LAUNCHER)
  list(JOIN KC_COMPILER_LAUNCHER "|" _kc_fuzz_launcher)
  list(APPEND _kc_fuzz_args -DCMAKE_CXX_COMPILER_LAUNCHER=${_kc_fuzz_launcher})
endif()
ExternalProject_Add(kc_fuzz_targets
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz
  BINARY_DIR ${KC_FUZZ_BUILD_DIR}
  PREFIX ${PROJECT_BINARY_DIR}/fuzz-steps
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS ${_kc_fuzz_args}
  LIST_SEPARATOR "|"
  BUILD_COMMAND ${CMAKE_COMMAND} -DKC_FUZZ_BUILD_DIR=${KC_FUZZ_BUILD_DIR} -DKC_CORES=${_kc_cores}
    -DKC_FUZZ_JOBS=${KC_FUZZ_JOBS} -P ${CMAKE_CURRENT_LIST_DIR}/FuzzBuild.cmake
  BUILD_ALWAYS TRUE
  INSTALL_COMMAND ""
  USES_TERMINAL_CONFIGURE TRUE
  USES_TERMINAL_BUILD TRUE)
