# deckwright_layer(<folder> [PREFIX <prefix>] DEPENDS <libraries...> SOURCES <files...>)
#
# One static library deckwright_<prefix><folder> of the sources in <folder>
# below the calling CMakeLists.txt (common/ and installer/ each make one per
# concern folder). Sources include from the project root, so the include
# directory is the root; warnings are errors in our own code.
function(deckwright_layer folder)
  cmake_parse_arguments(L "" "PREFIX" "SOURCES;DEPENDS" ${ARGN})
  set(target deckwright_${L_PREFIX}${folder})
  list(TRANSFORM L_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/)
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${DECKWRIGHT_WARNINGS})
  target_link_libraries(${target} PUBLIC ${L_DEPENDS})
endfunction()
