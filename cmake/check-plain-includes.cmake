# cmake -DSRC=<src folder> -DWIDGET_DIRS=<folder;...> [-DEXTRA=<file;...>] -P check-plain-includes.cmake
# Fails when a plain unit (or one of the EXTRA files, checked as if it were one) includes a
# window unit or a widget header.
include(${CMAKE_CURRENT_LIST_DIR}/PlainIncludes.cmake)
file(GLOB_RECURSE files ${SRC}/*/data/*.cpp ${SRC}/*/data/*.h)
list(APPEND files ${EXTRA})
velmora_check_plain_includes("${files}" "${SRC}" "${WIDGET_DIRS}")
