# How libraries and executables are put together, for this project and the
# fuzz targets' own build.
#
# Static libraries are thin archives: they name their objects instead of
# holding a second copy of them, which in the sanitizer builds is gigabytes
# written, and stored, twice.
foreach(_kc_lang C CXX)
  set(CMAKE_${_kc_lang}_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${_kc_lang}_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# lld, when it is installed: the test executables are near two gigabytes, and
# it links them in a fifth of the time the default linker takes, with less
# memory while several link at once.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KC_HAVE_LLD)
if(KC_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
