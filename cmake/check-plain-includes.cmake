# cmake -DSRC=<src folder> -DWIDGET_DIRS=<folder;...> [-DEXTRA=<file> -DEXTRA_FOLDER=<folder>]
#       -P check-plain-includes.cmake
# Fails when a plain unit (or the EXTRA file, checked as if it were a plain unit of EXTRA_FOLDER)
# includes a window unit, a widget header or a plain unit of its own floor's other folders or of
# a higher floor, spells a project include otherwise than by its path under src/, includes what
# is no unit's header, writes a directive the check cannot read, or lives in a folder with no floor
# or deeper than src/<folder>/data/.
include(${CMAKE_CURRENT_LIST_DIR}/PlainIncludes.cmake)
file(GLOB_RECURSE files ${SRC}/*/data/*.cpp ${SRC}/*/data/*.h)
list(LENGTH files count)
message(STATUS "Plain floors: checking ${count} plain files")
velmora_check_plain_includes("${files}" "${SRC}" "${WIDGET_DIRS}" "${EXTRA}" "${EXTRA_FOLDER}")
