# The floors, kept by place. Every folder of src/ that holds units stands on a floor (src/resources
# holds the resource file and no unit), and so does its plain part
# src/<folder>/data/ (on its folder's floor). A unit (a .h or .cpp) includes only units of its own
# folder or of a folder on a lower floor: two folders on one floor never include each other. A
# window unit may include window and plain units so placed, a plain unit plain units only (see
# cmake/PlainIncludes.cmake). A folder without a floor is refused, so a new folder is given its
# place before it is used.
#
# A project header is included one way: by its path under src/, in quotes ("shell/Avvio.h"), on
# one line of its own: #include "<folder>/<file>.h". This check reads the files' directives as they
# are written, on the lines that begin with # or %:. A relative include is resolved as the compiler
# would (a quoted one beside the including file first, then under src/; an angle-bracket one under
# src/), so <shell/Avvio.h>, "../shell/Avvio.h" or "Avvio.h" are judged as "shell/Avvio.h" and
# refused for their spelling. What resolves to no file there (<QString>, <vector>, <hpdf.h>) is
# not a project include. Not seen here: a directive after a comment on its line, an absolute path,
# a symbolic link under src/ to another folder's header, <qt6/QtWidgets/...>; the test
# "layers.compiled_includes" judges those by what the compiler opens. Refused as
# well: a directive this check cannot read (an include by a macro, a comment or a line
# continuation in it, the digraph %:, #import, #include_next), an include of a header that is no
# unit's header (at the root of src/, in a deeper folder, not named .h) or of a file outside src/,
# and a unit that stands elsewhere than src/<folder>/ or src/<folder>/data/.
#
# Used at configure time and, through check-window-floors.cmake and check-plain-includes.cmake, as
# tests: the early word. The test "layers.compiled_includes" (tools/compiled-includes.py) judges
# what the compiler itself includes. Include cycles between units are found by
# tools/window-structure.py (the tests "layers.window_structure" and "layers.plain_structure"),
# which reads the table below.
include_guard(GLOBAL)

# Folder -> floor, bottom to top.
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

# The floor of a folder, or "" when the table does not name it.
function(velmora_window_floor folder out_var)
  set(floor "")
  foreach(entry IN LISTS VELMORA_WINDOW_FLOORS)
    if(entry MATCHES "^([^:]+):([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL folder)
      set(floor "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out_var} "${floor}" PARENT_SCOPE)
endfunction()

# The include directives of `file` as they are written: in out_var those written plainly,
# #include "..." or #include <...>; in unreadable_var every other directive that is not one of the
# usual ones (#define, #if ..., #pragma ...), as written.
function(velmora_include_directives file out_var unreadable_var)
  set(plain "")
  set(unreadable "")
  file(STRINGS "${file}" lines REGEX "^[ \t]*(#|%:)")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)[ \t]*(//.*)?$")
      list(APPEND plain "${line}")
    elseif(NOT line MATCHES "^[ \t]*#[ \t]*((define|undef|if|ifdef|ifndef|elif|elifdef|elifndef|else|endif|pragma|error|warning|line)([^A-Za-z0-9_].*)?)?$")
      string(STRIP "${line}" line)
      list(APPEND unreadable "${line}")
    endif()
  endforeach()
  set(${out_var} "${plain}" PARENT_SCOPE)
  set(${unreadable_var} "${unreadable}" PARENT_SCOPE)
endfunction()

# The project includes of `file` read as if it stood in the folder `dir`: a list of entries
# "<path under src_root>|<the include as written>", e.g. "shell/Avvio.h|<shell/Avvio.h>"; a file
# found outside src_root is given by its path from src_root ("../tools/Tool.h").
function(velmora_project_includes file dir src_root out_var)
  set(found "")
  velmora_include_directives("${file}" lines unreadable)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(written "\"${CMAKE_MATCH_1}\"")
      set(candidates "${dir}/${CMAKE_MATCH_1}" "${src_root}/${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(written "<${CMAKE_MATCH_1}>")
      set(candidates "${src_root}/${CMAKE_MATCH_1}")
    else()
      continue()
    endif()
    foreach(candidate IN LISTS candidates)
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        get_filename_component(full "${candidate}" ABSOLUTE)
        file(RELATIVE_PATH rel "${src_root}" "${full}")
        list(APPEND found "${rel}|${written}")
        break()
      endif()
    endforeach()
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The faults of one file checked as a unit of `folder` (its plain part when `plain` is true);
# `shown` names the file in the messages. A project include spelt otherwise than "<path under
# src/>" is a fault, and it is judged by the floors all the same; a plain unit that includes a
# window unit is a fault of its own.
function(velmora_unit_floor_faults file shown folder plain src_root out_var)
  set(faults "")
  velmora_window_floor("${folder}" own)
  if(plain)
    set(dir "${src_root}/${folder}/data")
  else()
    set(dir "${src_root}/${folder}")
  endif()
  if(own STREQUAL "")
    list(APPEND faults "${shown}: its folder ${folder} has no floor (give it its floor in cmake/WindowFloors.cmake)")
  endif()
  velmora_include_directives("${file}" directives unreadable)
  foreach(line IN LISTS unreadable)
    list(APPEND faults "${shown}: a directive this check cannot read: ${line} (write an include #include \"<folder>/<file>.h\")")
  endforeach()
  velmora_project_includes("${file}" "${dir}" "${src_root}" includes)
  foreach(entry IN LISTS includes)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} inc)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${entry}" ${after} -1 written)
    if(inc MATCHES "^\\.\\./")
      list(APPEND faults "${shown}: includes ${written}, a file outside src/")
      continue()
    endif()
    if(NOT inc MATCHES "^([A-Za-z0-9_]+)/(data/)?[^/]+\\.h$")
      list(APPEND faults "${shown}: includes ${written}, which is no unit's header (src/<folder>/<Name>.h or src/<folder>/data/<Name>.h)")
      continue()
    endif()
    if(NOT written STREQUAL "\"${inc}\"")
      list(APPEND faults "${shown}: includes ${written}: write it #include \"${inc}\"")
    endif()
    set(to "${CMAKE_MATCH_1}")
    set(to_plain "${CMAKE_MATCH_2}")
    if(plain AND to_plain STREQUAL "")
      list(APPEND faults "${shown}: includes the window unit ${inc}")
      continue()
    endif()
    if(to STREQUAL folder)
      continue()
    endif()
    velmora_window_floor("${to}" floor)
    if(floor STREQUAL "")
      list(APPEND faults "${shown}: includes ${inc}, whose folder ${to} has no floor (give it its floor in cmake/WindowFloors.cmake)")
    elseif(NOT own STREQUAL "" AND floor EQUAL own)
      list(APPEND faults "${shown}: includes ${inc}, another folder on its own floor ${own}")
    elseif(NOT own STREQUAL "" AND floor GREATER own)
      list(APPEND faults "${shown}: includes ${inc}, floor ${floor} above its own floor ${own}")
    endif()
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# The faults of the files `files` under src_root, each a unit of the folder it stands in (plain
# under <folder>/data/).
function(velmora_floor_faults files src_root out_var)
  set(faults "")
  get_filename_component(top "${src_root}" DIRECTORY)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel "${src_root}" "${file}")
    file(RELATIVE_PATH shown "${top}" "${file}")
    if(NOT rel MATCHES "^([^/]+)/(data/)?[^/]+$")
      list(APPEND faults "${shown}: stands outside the floors (a unit is a .h or .cpp in src/<folder>/ or src/<folder>/data/)")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    if("${CMAKE_MATCH_2}" STREQUAL "")
      set(plain FALSE)
    else()
      set(plain TRUE)
    endif()
    velmora_unit_floor_faults("${file}" "${shown}" "${folder}" ${plain} "${src_root}" unit_faults)
    list(APPEND faults ${unit_faults})
  endforeach()
  set(${out_var} "${faults}" PARENT_SCOPE)
endfunction()

# Stops with every fault found in the window files `files` (each under src_root/<folder>/, none
# under data/); extra_file, when given, is checked as a window unit of extra_folder (the tests'
# fixtures).
function(velmora_check_window_floors files src_root)
  velmora_floor_faults("${files}" "${src_root}" faults)
  if(ARGC GREATER 3 AND NOT "${ARGV2}" STREQUAL "")
    velmora_unit_floor_faults("${ARGV2}" "${ARGV2}" "${ARGV3}" FALSE "${src_root}" extra_faults)
    list(APPEND faults ${extra_faults})
  endif()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The window floors are broken (a window unit includes units of its own "
                        "folder and of lower floors only, every folder has a floor, and a project "
                        "header is included as \"<folder>/<file>\"):\n  ${text}")
  endif()
endfunction()
