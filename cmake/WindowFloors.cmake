# The window side's rule, kept by place: every folder of src/ but src/*/data/ is a window folder
# on a floor, and a window unit (a .h or .cpp in src/<folder>/) includes only window headers of
# its own folder or of a folder on a lower floor, and anything under src/*/data/. Two folders on
# one floor never include each other, and a window folder without a floor is refused, so a new
# folder is given its place before it is used. Used at configure time and, through
# check-window-floors.cmake, as a test. Include cycles between units of one folder are found by
# tools/window-structure.py (the test "layers.window_structure").

# Window folder -> floor, bottom to top.
set(VELMORA_WINDOW_FLOORS
  common:0
  report:1 shared_dialogs:1
  archive_windows:2
  registries:3
  warehouse:4
  documents:5
  quote_services:6 invoice_services:6
  quote_editor:7 invoice_editor:7
  shell:8)

# The floor of a window folder, or "" when the table does not name it.
function(velmora_window_floor folder out_var)
  set(floor "")
  foreach(entry IN LISTS VELMORA_WINDOW_FLOORS)
    if(entry MATCHES "^([^:]+):([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL folder)
      set(floor "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out_var} "${floor}" PARENT_SCOPE)
endfunction()

# The faults of one file checked as a unit of the window folder `folder`; `shown` names the file
# in the messages. A quoted include "<f>/X.h" is a window header when <f> has a floor or when it
# is a folder of src_root; "<f>/data/..." is plain and always allowed.
function(velmora_window_unit_faults file shown folder src_root out_var)
  set(faults "")
  velmora_window_floor("${folder}" own)
  if(own STREQUAL "")
    list(APPEND faults "${shown}: its folder ${folder} has no floor (give it its floor in cmake/WindowFloors.cmake)")
  endif()
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"(([A-Za-z0-9_]+)/[^\"/]+)\"")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    set(to "${CMAKE_MATCH_2}")
    if(to STREQUAL folder)
      continue()
    endif()
    velmora_window_floor("${to}" floor)
    if(floor STREQUAL "")
      if(EXISTS "${src_root}/${inc}")
        list(APPEND faults "${shown}: includes ${inc}, whose folder ${to} has no floor (give it its floor in cmake/WindowFloors.cmake)")
      endif()
    elseif(NOT own STREQUAL "" AND floor EQUAL own)
      list(APPEND faults "${shown}: includes ${inc}, another folder on its own floor ${own}")
    elseif(NOT own STREQUAL "" AND floor GREATER own)
      list(APPEND faults "${shown}: includes ${inc}, floor ${floor} above its own floor ${own}")
    endif()
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# The faults of the window files `files` (each under src_root/<folder>/, none under data/).
function(velmora_window_floor_faults files src_root out_var)
  set(faults "")
  get_filename_component(top "${src_root}" DIRECTORY)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel "${src_root}" "${file}")
    string(REGEX REPLACE "/.*" "" folder "${rel}")
    file(RELATIVE_PATH shown "${top}" "${file}")
    velmora_window_unit_faults("${file}" "${shown}" "${folder}" "${src_root}" unit_faults)
    list(APPEND faults ${unit_faults})
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# Stops with every fault found in `files`; extra_file, when given, is checked as a unit of
# extra_folder (the tests' fixtures).
function(velmora_check_window_floors files src_root)
  velmora_window_floor_faults("${files}" "${src_root}" faults)
  if(ARGC GREATER 3 AND NOT "${ARGV2}" STREQUAL "")
    velmora_window_unit_faults("${ARGV2}" "${ARGV2}" "${ARGV3}" "${src_root}" extra_faults)
    list(APPEND faults ${extra_faults})
  endif()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The window floors are broken (a window unit includes window headers of "
                        "its own folder and of lower floors only, and every window folder has a "
                        "floor):\n  ${text}")
  endif()
endfunction()
