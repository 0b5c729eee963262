# Run as a script after a test binary is built: lists its tests and writes
# the CTest file that runs them one suite per process (one CTest test for each
# suite, or for the part of a suite that a SLOW filter selects).
#
# Starting a binary under AddressSanitizer and checking it for leaks at its
# exit costs about a seventh of a second; for the binaries of quick tests that
# was more than the tests themselves, once per test.
#
# cmake -D TEST_EXECUTABLE=<binary> -D CTEST_FILE=<file> -D WORKING_DIRECTORY=<dir>
#       -D LABELS=<a|b> -D COST=<seconds> -D SLOW=<filter|filter> -D SLOW_COST=<s|s>
#       -P TestSuites.cmake
#
# A suite whose tests all skip passes: tests/report_skips.sh names each skipped
# test from CTest's log. A suite that fails names its failed tests in its
# output, as GoogleTest prints them.

cmake_minimum_required(VERSION 3.25)

function(list_tests filter out)
  set(arguments --gtest_list_tests)
  if(filter)
    list(APPEND arguments "--gtest_filter=${filter}")
  endif()
  execute_process(COMMAND "${TEST_EXECUTABLE}" ${arguments}
    WORKING_DIRECTORY "${WORKING_DIRECTORY}" TIMEOUT 60
    RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n"
                        "${listing}${errors}")
  endif()
  # "Suite." lines, then "  Test  # GetParam() = ..." lines.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names)
  set(suite)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.[ ]*$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)" AND suite)
      list(APPEND names "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(suite_of name out)
  string(REGEX REPLACE "\\.[^.]*$" "" suite "${name}")
  set(${out} "${suite}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" labels "${LABELS}")
string(REPLACE "|" ";" slow_filters "${SLOW}")
string(REPLACE "|" ";" slow_costs "${SLOW_COST}")
if(NOT COST)
  set(COST 0)
endif()

# Each test's class: the index of the first SLOW filter that selects it, or
# "rest".
list_tests("" all)
foreach(name IN LISTS all)
  string(MAKE_C_IDENTIFIER "${name}" key)
  set(class_${key} rest)
endforeach()
set(index 0)
foreach(filter IN LISTS slow_filters)
  list_tests("${filter}" selected)
  foreach(name IN LISTS selected)
    string(MAKE_C_IDENTIFIER "${name}" key)
    if(class_${key} STREQUAL "rest")
      set(class_${key} ${index})
    endif()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# The groups, in the order of the listing: one per suite and class; the
# suites in more than one class.
set(groups)
set(split_suites)
foreach(name IN LISTS all)
  string(MAKE_C_IDENTIFIER "${name}" key)
  suite_of("${name}" suite)
  set(group "${suite}|${class_${key}}")
  string(MAKE_C_IDENTIFIER "${group}" group_key)
  string(MAKE_C_IDENTIFIER "${suite}" suite_key)
  if(NOT group IN_LIST groups)
    list(APPEND groups "${group}")
    set(members_${group_key})
    if(DEFINED seen_${suite_key})
      list(APPEND split_suites "${suite}")
    endif()
    set(seen_${suite_key} TRUE)
  endif()
  list(APPEND members_${group_key} "${name}")
endforeach()

set(script "")
foreach(group IN LISTS groups)
  string(MAKE_C_IDENTIFIER "${group}" group_key)
  string(REPLACE "|" ";" parts "${group}")
  list(GET parts 0 suite)
  list(GET parts 1 class)
  set(members ${members_${group_key}})
  list(LENGTH members count)
  # A suite in two classes is two tests, the part a SLOW filter selects named
  # "<suite>/slow"; one whole suite is selected by its name.
  set(test_name "${suite}")
  if(NOT suite IN_LIST split_suites)
    set(filter "${suite}.*")
  else()
    if(class EQUAL 0)
      string(APPEND test_name "/slow")
    elseif(NOT class STREQUAL "rest")
      string(APPEND test_name "/slow${class}")
    endif()
    string(REPLACE ";" ":" filter "${members}")
  endif()
  if(class STREQUAL "rest")
    set(each ${COST})
  else()
    list(GET slow_costs ${class} each)
  endif()
  math(EXPR cost "${each} * ${count}")
  set(properties WORKING_DIRECTORY "[==[${WORKING_DIRECTORY}]==]" COST ${cost})
  if(labels)
    string(REPLACE ";" "\\;" label_text "${labels}")
    list(APPEND properties LABELS "[==[${label_text}]==]")
  endif()
  list(JOIN properties " " property_text)
  string(APPEND script
    "add_test([==[${test_name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${test_name}]==] PROPERTIES ${property_text})\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
