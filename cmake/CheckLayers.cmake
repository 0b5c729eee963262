# Checks that every unit includes only units of its own folder or of folders
# below it. Run as a test: cmake -DSOURCE_DIR=<project root> -P CheckLayers.cmake
#
# The layers, lowest first. A folder may include its own units and those of
# any folder that comes earlier in the same list; messages/ is open to all.
# headers/ (shared header-only helpers) stands in the common list just above
# base/, whose error type it uses. common/ never includes the program's folders.
# httpd/, the embedded HTTP server, stands on common/ alone: it knows HTTP, not
# installation, so it includes nothing of installer/ or web_ui/.
# web_ui/, the web wizard's page server, stands on common/ and httpd/: it
# reaches the installer only through the web transport.
set(COMMON_LAYERS base headers text progress system transport packages repository resolver)
# installer/process/ (the exit, the log, the proxy of the process) stands on the
# options, the downloads and the catalogue only, below everything of components
# and packages, so that every front end and the run's pieces may use it.
set(INSTALLER_LAYERS options settings downloads catalogue process components repos configurators
    loader plan install reports run console web driver)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Sets <out> to "<area>;<rank>" for a path such as common/system/X.h, or to
# "" when the path is not in a layered area.
function(layer_of path out)
  set(result "")
  if(path MATCHES "^common/([^/]+)/")
    list(FIND COMMON_LAYERS "${CMAKE_MATCH_1}" rank)
    set(result "common;${rank}")
  elseif(path MATCHES "^headers/")
    list(FIND COMMON_LAYERS "headers" rank)
    set(result "common;${rank}")
  elseif(path MATCHES "^installer/([^/]+)/")
    list(FIND INSTALLER_LAYERS "${CMAKE_MATCH_1}" rank)
    set(result "installer;${rank}")
  elseif(path MATCHES "^httpd/")
    set(result "httpd;0")
  elseif(path MATCHES "^web_ui/")
    set(result "web_ui;0")
  elseif(path MATCHES "^installer/")
    set(result "program;0")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE units RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/common/*.h" "${SOURCE_DIR}/common/*.cpp" "${SOURCE_DIR}/headers/*.h"
     "${SOURCE_DIR}/installer/*.h" "${SOURCE_DIR}/installer/*.cpp"
     "${SOURCE_DIR}/httpd/*.h" "${SOURCE_DIR}/httpd/*.cpp"
     "${SOURCE_DIR}/web_ui/*.h" "${SOURCE_DIR}/web_ui/*.cpp")
foreach(unit IN LISTS units)
  layer_of("${unit}" own)
  list(GET own 0 own_area)
  list(GET own 1 own_rank)
  if(own_rank EQUAL -1)
    string(APPEND failures "${unit}: its folder is in no layer list of CheckLayers.cmake\n")
    continue()
  endif()
  if(unit MATCHES "^common/[^/]+$" OR unit MATCHES "^installer/[^/]+$")
    string(APPEND failures "${unit}: a unit outside the concern folders\n")
  endif()
  file(STRINGS "${SOURCE_DIR}/${unit}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
    if(target MATCHES "^messages/")
      continue()
    endif()
    if(NOT target MATCHES "/")
      string(APPEND failures "${unit}: includes \"${target}\" without its folder\n")
      continue()
    endif()
    layer_of("${target}" theirs)
    if(theirs STREQUAL "")
      string(APPEND failures "${unit}: includes \"${target}\" from outside the source folders\n")
      continue()
    endif()
    list(GET theirs 0 their_area)
    list(GET theirs 1 their_rank)
    if(own_area STREQUAL "common" AND NOT their_area STREQUAL "common")
      string(APPEND failures "${unit}: common/ includes the program's \"${target}\"\n")
    elseif(own_area STREQUAL "httpd" AND NOT their_area MATCHES "^(common|httpd)$")
      string(APPEND failures "${unit}: httpd/ includes the program's \"${target}\"\n")
    elseif(own_area STREQUAL "web_ui" AND NOT their_area MATCHES "^(common|httpd|web_ui)$")
      string(APPEND failures "${unit}: web_ui/ includes the installer's \"${target}\"\n")
    elseif(own_area STREQUAL their_area AND their_rank GREATER own_rank)
      string(APPEND failures "${unit}: includes \"${target}\" of a folder above its own\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Layering violations:\n${failures}")
endif()
list(LENGTH units count)
message(STATUS "Layering: ${count} units include only their own or lower folders")
