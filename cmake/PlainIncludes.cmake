# The plain library's rule, kept by place: a file under src/<folder>/data/ stands on <folder>'s
# floor (cmake/WindowFloors.cmake) and includes only plain units of its own folder or of a lower
# floor, never a window unit, and no header of Qt Widgets, Print Support or Charts (written in
# angle brackets or in quotes). A project header is included by its path under src/, in quotes, as
# on the window side, and the directives are read as written (cmake/WindowFloors.cmake). Used at
# configure time and, through check-plain-includes.cmake, as a test: the early word; the test
# "layers.compiled_includes" judges every Qt header the compiler reaches from a plain unit.
# widget_dirs: the include folders of Qt Widgets, Print Support and Charts; a <header> found in
# one of them is a window header.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/WindowFloors.cmake)

# The widget headers `file` includes, as faults: in angle brackets or in quotes (a quoted include
# that is found beside the file or under src/ is the program's).
function(velmora_widget_header_faults file shown src_root widget_dirs out_var)
  set(faults "")
  get_filename_component(dir "${file}" DIRECTORY)
  velmora_include_directives("${file}" lines unreadable)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(inc "${CMAKE_MATCH_1}")
      set(written "<${inc}>")
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(inc "${CMAKE_MATCH_1}")
      set(written "\"${inc}\"")
      if(EXISTS "${dir}/${inc}")
        continue()
      endif()
    else()
      continue()
    endif()
    if(EXISTS "${src_root}/${inc}")
      continue()
    endif()
    set(widget_header FALSE)
    if(inc MATCHES "^Qt(Widgets|PrintSupport|Charts)(/|$)")
      set(widget_header TRUE)
    endif()
    foreach(dir IN LISTS widget_dirs)
      if(EXISTS "${dir}/${inc}")
        set(widget_header TRUE)
      endif()
    endforeach()
    if(widget_header)
      list(APPEND faults "${shown}: includes the widget header ${written}")
    endif()
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# The faults of the plain files `files` (each under src_root/<folder>/data/).
function(velmora_plain_include_faults files src_root widget_dirs out_var)
  velmora_floor_faults("${files}" "${src_root}" faults)
  get_filename_component(top "${src_root}" DIRECTORY)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${top}" "${file}")
    velmora_widget_header_faults("${file}" "${shown}" "${src_root}" "${widget_dirs}" widget_faults)
    list(APPEND faults ${widget_faults})
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# Stops with every fault found in `files`; extra_file, when given, is checked as a plain unit of
# extra_folder (the tests' fixtures).
function(velmora_check_plain_includes files src_root widget_dirs)
  velmora_plain_include_faults("${files}" "${src_root}" "${widget_dirs}" faults)
  if(ARGC GREATER 4 AND NOT "${ARGV3}" STREQUAL "")
    velmora_unit_floor_faults("${ARGV3}" "${ARGV3}" "${ARGV4}" TRUE "${src_root}" extra_faults)
    velmora_widget_header_faults("${ARGV3}" "${ARGV3}" "${src_root}" "${widget_dirs}" widget_faults)
    list(APPEND faults ${extra_faults} ${widget_faults})
  endif()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "A plain unit (src/*/data/) reaches the windows or a higher floor (it "
                        "includes plain units of its own folder and of lower floors only, no "
                        "window unit and no widget header, and a project header as "
                        "\"<folder>/data/<file>\"):\n  ${text}")
  endif()
endfunction()
