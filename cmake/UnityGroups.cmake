# Unity batches that hold no two files defining the same name: the fuzz
# targets' build compiles the system's files in batches of one translation
# unit each, which parses the headers they share once a batch.
#
# A file's own names (in its anonymous namespace, static, or in a namespace of
# its own) clash with a same name of another file in one batch. The names are
# read from the lines that start a declaration at the file's top level (the
# project writes namespace contents unindented): a type, an alias, a function
# or a variable, whose name is not qualified (a benchmark's registration names
# none); a namespace it opens clashes with
# another file's name of another kind. A file sharing a batch with
# another has none of its names; a name a using-declaration brings in counts
# as the file's, a same using-declaration aside; a file that names a namespace
# for its whole rest (using namespace) shares batches only with files that
# name the same;
# a file that defines a macro of its own is compiled alone.
#
# kc_unity_groups(target batch_size): batches of at most batch_size files, each
# file in the first of the last open batches of its kind it clashes with none of.
function(kc_unity_groups target batch)
  get_target_property(_srcs ${target} SOURCES)
  set(_open_limit 8)
  set(_count 0)
  set(_kinds "")
  foreach(src IN LISTS _srcs)
    # Objects of another target ($<TARGET_OBJECTS:...>) are no source of this one.
    if(src MATCHES "^\\$<")
      continue()
    endif()
    file(READ ${src} _text)
    # List separators and brackets out of the way; lines at column 0.
    string(REPLACE ";" " " _text "${_text}")
    string(REPLACE "[" "(" _text "${_text}")
    string(REPLACE "]" ")" _text "${_text}")
    string(REPLACE "\\\n" " " _text "${_text}")
    string(REGEX MATCHALL "\n[#A-Za-z_][^\n]*" _lines "\n${_text}")
    set(_names "")
    set(_spaces "")
    set(_usings "")
    set(_useds "")
    set(_kind "")
    set(_alone FALSE)
    foreach(_line IN LISTS _lines)
      string(SUBSTRING "${_line}" 1 -1 _line)
      string(REGEX REPLACE "[ \t]*//.*$" "" _line "${_line}")
      if(_line MATCHES "^#define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
        set(_alone TRUE)
      elseif(_line MATCHES "^#")
      elseif(_line MATCHES "^using[ \t]+namespace[ \t]+([A-Za-z0-9_:]+)")
        # A namespace named for the rest of the file.
        string(APPEND _kind ":${CMAKE_MATCH_1}")
      elseif(_line MATCHES "^using[ \t]+([A-Za-z0-9_]*::[A-Za-z0-9_:]*|[A-Za-z0-9_]+[ \t]*$)")
        # One name of a namespace: it clashes with the same name declared
        # otherwise, the same using-declaration aside.
        string(STRIP "${CMAKE_MATCH_1}" _used)
        list(APPEND _usings ${_used})
        string(REGEX REPLACE "^.*::" "" _used "${_used}")
        list(APPEND _useds ${_used})
      elseif(_line MATCHES "^namespace[ \t]+([A-Za-z0-9_:]+)[ \t]*\\{")
        # A namespace opens in many files: it clashes only with another kind of name.
        list(APPEND _spaces ${CMAKE_MATCH_1})
      elseif(_line MATCHES "^(template|return|extern|namespace[ \t]*\\{)")
      elseif(_line MATCHES "^BENCHMARK[A-Z_]*[ \t]*\\(")
        # A benchmark's registration names a variable of its own with the unit's counter.
      elseif(_line MATCHES "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\(")
        # A test's class is named after its suite and its name.
        if(_line MATCHES "^[A-Z_]+[ \t]*\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)")
          list(APPEND _names ${CMAKE_MATCH_1}_${CMAKE_MATCH_2}_Test)
        endif()
      elseif(_line MATCHES "^(INSTANTIATE_TEST_SUITE_P|INSTANTIATE_TYPED_TEST_SUITE_P)[ \t]*\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)")
        # Named after the prefix and the suite together.
        list(APPEND _names ${CMAKE_MATCH_1}_${CMAKE_MATCH_2}_${CMAKE_MATCH_3})
      elseif(_line MATCHES "^(INSTANTIATE_TEST_SUITE_P|INSTANTIATE_TYPED_TEST_SUITE_P|TYPED_TEST_SUITE|TYPED_TEST_SUITE_P|REGISTER_TYPED_TEST_SUITE_P)[ \t]*\\([ \t]*([A-Za-z0-9_]+)")
        list(APPEND _names ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
      elseif(_line MATCHES "^(struct|class|union|enum[ \t]+class|enum[ \t]+struct|enum|using)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
        list(APPEND _names ${CMAKE_MATCH_2})
      elseif(_line MATCHES "^[^(]*$")
        # Variables, one or more to a line ("int a, b;", "int a = 1, b = 2;"):
        # every name before a comma, an initialiser or the line's end.
        string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t]*([,={]|$)" _declared "${_line}")
        foreach(_name IN LISTS _declared)
          string(REGEX REPLACE "[^A-Za-z0-9_]" "" _name "${_name}")
          list(APPEND _names ${_name})
        endforeach()
      elseif(_line MATCHES "^([^(={]*[^A-Za-z0-9_:~])?([A-Za-z_][A-Za-z0-9_]*)[ \t]*([(={]|$)")
        list(APPEND _names ${CMAKE_MATCH_2})
      endif()
    endforeach()
    if(_alone)
      set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "k${_kind}" _kind)
    if(NOT _kind IN_LIST _kinds)
      list(APPEND _kinds ${_kind})
      set(_open_${_kind} "")
    endif()
    list(REMOVE_DUPLICATES _names)
    list(REMOVE_DUPLICATES _spaces)
    # The newest open batch of this kind first.
    set(_placed "")
    foreach(_group IN LISTS _open_${_kind})
      list(LENGTH _members_${_group} _size)
      if(_size GREATER_EQUAL batch)
        continue()
      endif()
      set(_clash FALSE)
      foreach(_name IN LISTS _names)
        if(_name IN_LIST _names_${_group} OR _name IN_LIST _spaces_${_group})
          set(_clash TRUE)
          break()
        endif()
      endforeach()
      foreach(_name IN LISTS _names _spaces)
        if(_name IN_LIST _names_${_group} OR _name IN_LIST _useds_${_group})
          set(_clash TRUE)
          break()
        endif()
      endforeach()
      foreach(_used _used_name IN ZIP_LISTS _usings _useds)
        if(_used_name IN_LIST _names_${_group} OR _used_name IN_LIST _spaces_${_group}
           OR (_used_name IN_LIST _useds_${_group} AND NOT _used IN_LIST _usings_${_group}))
          set(_clash TRUE)
          break()
        endif()
      endforeach()
      if(NOT _clash)
        set(_placed ${_group})
        break()
      endif()
    endforeach()
    if(NOT _placed)
      math(EXPR _count "${_count} + 1")
      set(_placed g${_count})
      set(_names_${_placed} "")
      set(_spaces_${_placed} "")
      set(_usings_${_placed} "")
      set(_useds_${_placed} "")
      set(_members_${_placed} "")
      list(PREPEND _open_${_kind} ${_placed})
      list(LENGTH _open_${_kind} _open)
      if(_open GREATER _open_limit)
        list(REMOVE_AT _open_${_kind} -1)
      endif()
    endif()
    list(APPEND _names_${_placed} ${_names})
    list(APPEND _spaces_${_placed} ${_spaces})
    list(APPEND _usings_${_placed} ${_usings})
    list(APPEND _useds_${_placed} ${_useds})
    list(APPEND _members_${_placed} ${src})
    set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP ${_placed})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
