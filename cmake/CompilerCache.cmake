# ccache, when it is installed, as the compiler launcher of every target (and,
# through KC_COMPILER_LAUNCHER, of the fuzz targets' own build). Paths below
# the project's folder are hashed relative to it and the build folder is left
# out of the hash, so a fresh clone in another folder reuses what an earlier
# build compiled (its debug information then names the earlier build folder).
# KC_USE_CCACHE=OFF, or a launcher given on the command line, keeps it out.
option(KC_USE_CCACHE "Compile through ccache when it is installed" ON)
set(KC_COMPILER_LAUNCHER "")
if(KC_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT CMAKE_C_COMPILER_LAUNCHER)
  find_program(KC_CCACHE ccache)
  if(KC_CCACHE)
    # Files compiled with a precompiled header are cached only with this
    # sloppiness (cmake/Precompiled.cmake), added to what ccache is given.
    execute_process(COMMAND ${KC_CCACHE} --get-config sloppiness OUTPUT_VARIABLE _kc_sloppiness
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE " " "," _kc_sloppiness "${_kc_sloppiness}")
    if(_kc_sloppiness)
      string(APPEND _kc_sloppiness ",")
    endif()
    string(APPEND _kc_sloppiness "pch_defines,time_macros")
    set(KC_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=${_kc_sloppiness} ${KC_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${KC_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KC_COMPILER_LAUNCHER})
  endif()
endif()
