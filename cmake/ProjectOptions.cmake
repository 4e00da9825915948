# Warnings and sanitizers shared by every target of this project.
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)
add_library(kc_options INTERFACE)
target_compile_options(kc_options INTERFACE ${KC_WARNING_FLAGS} ${KC_DEBUG_LINES_FLAGS})
# Screens clear their storage before they are built in it (View/ScreenCreate.h);
# GCC's optimiser would otherwise drop that clearing as a store to dead memory.
target_compile_options(kc_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-fno-lifetime-dse>)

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
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/FlatBuffersCode.cmake)
