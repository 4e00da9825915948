# C++ code of FlatBuffers schemas, generated at build time into the build tree
# (never into the sources) with the system's flatc, which matches the headers
# of libflatbuffers-dev.
find_program(KC_FLATC flatc HINTS /usr/bin REQUIRED)

# kc_flatbuffers_code(TARGET OUT_DIR SCHEMA...): a custom target TARGET that
# writes OUT_DIR/<schema>_generated.h for each schema. Schemas may include one
# another from their own folder.
function(kc_flatbuffers_code target out_dir)
  set(_headers "")
  foreach(_schema IN LISTS ARGN)
    cmake_path(GET _schema STEM _stem)
    cmake_path(GET _schema PARENT_PATH _dir)
    set(_header ${out_dir}/${_stem}_generated.h)
    add_custom_command(OUTPUT ${_header}
      COMMAND ${KC_FLATC} --cpp -I ${_dir} -o ${out_dir} ${_schema}
      DEPENDS ${KC_FLATC} ${ARGN}
      COMMENT "Generating ${_stem}_generated.h"
      VERBATIM)
    list(APPEND _headers ${_header})
  endforeach()
  add_custom_target(${target} DEPENDS ${_headers})
endfunction()
