# cmake -DSRC=<src folder> [-DEXTRA=<file> -DEXTRA_FOLDER=<folder>] -P check-window-floors.cmake
# Fails when a window unit (or the EXTRA file, checked as if it were a unit of EXTRA_FOLDER)
# includes a unit of its own floor's other folders or of a higher floor, spells a project include
# otherwise than by its path under src/, includes what is no unit's header, writes a directive the
# check cannot read, or lives in a folder with no floor or outside the floors (main.cpp, the
# program, is no unit).
include(${CMAKE_CURRENT_LIST_DIR}/WindowFloors.cmake)
file(GLOB_RECURSE all RELATIVE ${SRC} ${SRC}/*.cpp ${SRC}/*.h)
set(files "")
foreach(rel IN LISTS all)
  if(NOT rel STREQUAL "main.cpp" AND NOT rel MATCHES "^[^/]+/data/")
    list(APPEND files ${SRC}/${rel})
  endif()
endforeach()
list(LENGTH files count)
message(STATUS "Window floors: checking ${count} window files")
velmora_check_window_floors("${files}" "${SRC}" "${EXTRA}" "${EXTRA_FOLDER}")
