# Warnings and sanitizers shared by every target of this project.
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/UnityGroups.cmake)

# Unity batches (files that define no name twice, cmake/UnityGroups.cmake)
# parse the headers the files of a batch share once: CI's ThreadSanitizer build
# compiles the layers and the test programs so. Every other build keeps a file a
# unit of its own: those one works in (scripts/test, either preset), so that a
# change recompiles that file alone, and CI's test build, so that a file that
# compiles only beside the others of its batch fails CI.
option(KC_UNITY_BUILD "Compile the layers and the test programs in unity batches" OFF)
set(KC_UNITY_BATCH 16 CACHE STRING "Files compiled as one in a unity build")
# kc_unity_build(target): the target in unity batches when KC_UNITY_BUILD is on.
function(kc_unity_build target)
  if(KC_UNITY_BUILD)
    kc_unity_groups(${target} ${KC_UNITY_BATCH})
    # A batch includes its files, so g++ takes a test built on a fixture of its
    # file's anonymous namespace for a header's and warns; as a unit of its own
    # the same file is silent.
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
  endif()
endfunction()
add_library(kc_options INTERFACE)
target_compile_options(kc_options INTERFACE ${KC_WARNING_FLAGS} ${KC_DEBUG_LINES_FLAGS})

if(KC_SANITIZE)
  set(_kc_san "")
  foreach(s IN LISTS KC_SANITIZE)
    list(APPEND _kc_san "-fsanitize=${s}")
  endforeach()
  target_compile_options(kc_options INTERFACE ${_kc_san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(kc_options INTERFACE ${_kc_san})
  # Unoptimised sanitizer code keeps a record with pointers for every check:
  # a position-independent test executable holds hundreds of megabytes of
  # them that every test process relocates, and so writes, at its start.
  # Fixed-address executables start with those pages shared and untouched.
  target_link_options(kc_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# Adds a library of one layer: every source below DIR, headers found from DIR.
function(kc_layer_library name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _srcs)
    # A layer may have only headers while it is young.
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_empty} "")
    set(_srcs ${_empty})
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${dir})
  target_link_libraries(${name} PRIVATE kc_options)
  kc_precompile(${name} ${KC_COMMON_STD_HEADERS})
  kc_unity_build(${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/FlatBuffersCode.cmake)
