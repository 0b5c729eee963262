# The program's version and the twelve-digit revision of the sources it was
# built from, compiled into one small unit so that a new revision relinks
# instead of rebuilding everything.
set(DECKWRIGHT_REVISION "000000000000")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${CMAKE_SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" rev-parse --short=12 HEAD
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    OUTPUT_VARIABLE _dw_rev OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE _dw_rev_rc ERROR_QUIET)
  if(_dw_rev_rc EQUAL 0 AND _dw_rev MATCHES "^[0-9a-f]+$")
    set(DECKWRIGHT_REVISION "${_dw_rev}")
  endif()
endif()
configure_file("${CMAKE_SOURCE_DIR}/common/base/BuildInfo.cpp.in"
               "${CMAKE_BINARY_DIR}/generated/BuildInfo.cpp" @ONLY)
