# Precompiled headers: the standard library's headers most files include (and
# the test framework's in the test programs), parsed once for each target
# rather than once for each of its files.
#   KC_PRECOMPILED_HEADERS (option, on by default): off compiles every file
#     with its own includes only.
# The project's own headers stay out of them: CMake's precompiled header is a
# system header, and so would be everything it includes, warnings and all.
# Through ccache (cmake/CompilerCache.cmake) a file that uses the precompiled
# header hits the cache as any other: the launcher sets the sloppiness that
# needs and g++ names the header in its preprocessed text (-fpch-preprocess).
option(KC_PRECOMPILED_HEADERS "Precompile the standard headers most files include" ON)

set(KC_COMMON_STD_HEADERS
  <algorithm> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstring> <functional> <map> <memory> <mutex> <new>
  <string> <string_view> <type_traits> <unordered_map> <utility> <vector>)

# kc_precompile(target header...): headers as in an #include, in angle brackets.
function(kc_precompile target)
  if(KC_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
  endif()
endfunction()
