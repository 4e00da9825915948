# The fuzz sub-build's build step (cmake -P): builds KC_FUZZ_BUILD_DIR with its
# share of the jobs the build was asked for. CMake never learns the -j given
# to "cmake --build", and the main build's ninja shares no job slots with the
# sub-build's, so the step finds the number on the command line of the ninja
# or make that runs it.
#   KC_FUZZ_JOBS (the environment's at build time, else the cache's): the jobs
#     as given.
#   Otherwise a third of that -j N (at least one): beside the N - 1 other jobs
#     of the main build, -j 3 keeps to 3 compilers and -j 6 to 7.
#   Without a -j (ninja's default), a third of KC_CORES.
cmake_minimum_required(VERSION 3.25)

function(kc_parent_of pid out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS /proc/${pid}/stat)
    return()
  endif()
  file(READ /proc/${pid}/stat _stat)
  # "pid (name) state ppid ...": the name may hold spaces and parentheses.
  string(FIND "${_stat}" ")" _close REVERSE)
  math(EXPR _after "${_close} + 2")
  string(SUBSTRING "${_stat}" ${_after} -1 _rest)
  string(REPLACE " " ";" _fields "${_rest}")
  list(GET _fields 1 _ppid)
  set(${out} ${_ppid} PARENT_SCOPE)
endfunction()

# The -j of the nearest ninja or make above this process; empty when none says.
function(kc_asked_jobs out)
  set(${out} "" PARENT_SCOPE)
  kc_parent_of(self _pid)
  foreach(_level RANGE 8)
    if(NOT _pid OR _pid LESS_EQUAL 1)
      return()
    endif()
    file(STRINGS /proc/${_pid}/comm _name LIMIT_COUNT 1)
    if(_name MATCHES "^(ninja|make|gmake)$")
      file(STRINGS /proc/${_pid}/cmdline _args)
      set(_next_is_jobs FALSE)
      foreach(_arg IN LISTS _args)
        if(_next_is_jobs AND _arg MATCHES "^[0-9]+$")
          set(${out} ${_arg} PARENT_SCOPE)
          return()
        endif()
        set(_next_is_jobs FALSE)
        if(_arg STREQUAL "-j")
          set(_next_is_jobs TRUE)
        elseif(_arg MATCHES "^(-j|--jobs=)([0-9]+)$")
          set(${out} ${CMAKE_MATCH_2} PARENT_SCOPE)
          return()
        endif()
      endforeach()
      return()
    endif()
    kc_parent_of(${_pid} _pid)
  endforeach()
endfunction()

if(DEFINED ENV{KC_FUZZ_JOBS} AND "$ENV{KC_FUZZ_JOBS}" MATCHES "^[1-9][0-9]*$")
  set(_jobs $ENV{KC_FUZZ_JOBS})
elseif(KC_FUZZ_JOBS MATCHES "^[1-9][0-9]*$")
  set(_jobs ${KC_FUZZ_JOBS})
else()
  kc_asked_jobs(_asked)
  if(NOT _asked OR _asked EQUAL 0)
    set(_asked ${KC_CORES})
  endif()
  math(EXPR _jobs "${_asked} / 3")
  if(_jobs LESS 1)
    set(_jobs 1)
  endif()
endif()

message(STATUS "fuzz targets: ${_jobs} jobs")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${KC_FUZZ_BUILD_DIR} -j ${_jobs} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the fuzz targets did not build")
endif()
