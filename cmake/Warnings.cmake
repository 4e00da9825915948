# The project's warning flags, for this project's targets and the fuzz targets'
# own build alike.
#   KC_WARNING_FLAGS: the flags.
#   KC_WARNINGS_AS_ERRORS (option, off by default; .ci/run turns it on): a
#     warning in the project's own files fails the build. Third-party headers
#     are included as system headers and so stay out of it.
#   KC_DEBUG_LINES_ONLY (option, off by default; .ci/run turns it on): debug
#     information of lines only, which is what sanitizer and fuzzer reports
#     read; its objects are smaller and quicker to make and link.
set(KC_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# The same checks under clang (the fuzz targets' build) as under g++: clang's
# -Wall adds some that g++'s has not. Its -Woverloaded-virtual stays on: a
# class that hides a virtual of its base names the base's one with `using`.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND KC_WARNING_FLAGS -Wno-unused-private-field -Wno-unused-const-variable -Wno-unused-lambda-capture)
endif()
option(KC_WARNINGS_AS_ERRORS "Fail the build on a warning in the project's own files" OFF)
if(KC_WARNINGS_AS_ERRORS)
  list(APPEND KC_WARNING_FLAGS -Werror)
endif()
option(KC_DEBUG_LINES_ONLY "Debug information of lines only (what sanitizer reports read)" OFF)
set(KC_DEBUG_LINES_FLAGS "")
if(KC_DEBUG_LINES_ONLY)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(KC_DEBUG_LINES_FLAGS -gline-tables-only)
  else()
    set(KC_DEBUG_LINES_FLAGS -g1)
  endif()
endif()
