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
    set(KC_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        ${KC_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${KC_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KC_COMPILER_LAUNCHER})
  endif()
endif()
