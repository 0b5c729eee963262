# deckwright_layer(<folder> [PREFIX <prefix>] DEPENDS <libraries...> SOURCES <files...>
#                  [ALONE <files...>])
#
# One static library deckwright_<prefix><folder> of the sources in <folder>
# below the calling CMakeLists.txt (common/ and installer/ each make one per
# concern folder). Sources include from the project root, so the include
# directory is the root; warnings are errors in our own code. The sources are
# compiled as a few merged units (DECKWRIGHT_UNITY); those listed under ALONE
# (also listed under SOURCES) keep a unit of their own, because a file-local
# name of theirs is also defined file-locally in another unit of the folder.
function(deckwright_layer folder)
  cmake_parse_arguments(L "" "PREFIX" "SOURCES;DEPENDS;ALONE" ${ARGN})
  set(target deckwright_${L_PREFIX}${folder})
  list(TRANSFORM L_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/)
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${DECKWRIGHT_WARNINGS})
  target_link_libraries(${target} PUBLIC ${L_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY DECKWRIGHT_LIBRARIES ${target})
  list(TRANSFORM L_ALONE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/)
  deckwright_merged_units(${target} ALONE ${L_ALONE})
  deckwright_use_library_pch(${target})
endfunction()

# deckwright_use_library_pch(<target>): with DECKWRIGHT_LIBRARY_PCH, the
# target's units load the standard headers of cmake/LibraryPch.h precompiled,
# made once for each folder of the libraries (common/, installer/), whose
# compile options they share: parsing those headers was about a sixth of each
# merged unit's compile in the sanitizer trees. Off in the optimised build,
# which so still compiles every merged unit from its own includes alone
# (cmake/check_units_alone.py checks the units inside them).
option(DECKWRIGHT_LIBRARY_PCH "Libraries load the standard headers precompiled" OFF)
function(deckwright_use_library_pch target)
  if(NOT DECKWRIGHT_LIBRARY_PCH)
    return()
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(pch deckwright_library_pch_${folder})
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${CMAKE_SOURCE_DIR}/cmake/library_pch.cpp)
    target_compile_options(${pch} PRIVATE ${DECKWRIGHT_WARNINGS})
    target_include_directories(${pch} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${pch} PRIVATE Boost::boost)
    target_precompile_headers(${pch} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/LibraryPch.h)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# deckwright_merged_units(<target> [ALONE <files...>]): compiles the target's
# sources DECKWRIGHT_UNITY_BATCH at a time as merged units, but those listed
# under ALONE. Merged units parse the shared headers and generate the code of
# the inline functions they use once per batch instead of once per source;
# DECKWRIGHT_UNITY=OFF builds each unit alone (the check that every unit
# includes what it uses).
set(DECKWRIGHT_UNITY_BATCH 16 CACHE STRING "Library sources compiled together as one merged unit")
function(deckwright_merged_units target)
  cmake_parse_arguments(M "" "" "ALONE" ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${DECKWRIGHT_UNITY}
                                             UNITY_BUILD_BATCH_SIZE ${DECKWRIGHT_UNITY_BATCH})
  if(M_ALONE)
    set_source_files_properties(${M_ALONE} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# `libraries` builds every library made by deckwright_layer (the ThreadSanitizer
# tree builds them all with clang, not only what its tests link).
function(deckwright_libraries_target)
  get_property(libraries GLOBAL PROPERTY DECKWRIGHT_LIBRARIES)
  add_custom_target(libraries DEPENDS ${libraries})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL deckwright_libraries_target)
