# Run as a script after a test binary is built: lists its tests and writes
# the CTest file that runs them: the part of each suite that a SLOW filter
# selects as a CTest test of its own, and all the binary's other tests as one
# CTest test named after the binary, in one process (a binary labelled
# "concurrency": one CTest test for each of its suites).
#
# Starting a binary under AddressSanitizer and checking it for leaks at its
# exit costs about a seventh of a second; for the binaries of quick tests that
# was more than the tests themselves, once per test, and still some three
# hundred times a run once per suite.
#
# cmake -D TEST_EXECUTABLE=<binary> -D CTEST_FILE=<file> -D WORKING_DIRECTORY=<dir>
#       -D LABELS=<a|b> -D COST=<seconds> -D SLOW=<filter|filter> -D SLOW_COST=<s|s>
#       -P TestSuites.cmake
#
# A test whose cases all skip passes: tests/report_skips.sh names each skipped
# case from CTest's log. A test that fails names its failed cases in its
# output, as GoogleTest prints them; one suite of a binary runs alone with
# the binary's own filter (`--gtest_filter='LogTest.*'`).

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

# The tests of a binary labelled "concurrency" run one suite per process:
# their suites are few and long (stress tests of some thirty seconds), and
# side by side they end sooner, also in the ThreadSanitizer tree, which runs
# only them.
set(suite_per_process FALSE)
if("concurrency" IN_LIST labels)
  set(suite_per_process TRUE)
endif()

# The groups, in the order of the listing: one per suite and class; a suite
# in two classes is two CTest tests, the part a SLOW filter selects named
# "<suite>/slow" (the first filter) or "<suite>/slow<index>". The tests no
# SLOW filter selects are one group of their own (not counted here) unless
# each suite runs in a process of its own.
set(groups)
set(split_suites)
set(rest_count 0)
foreach(name IN LISTS all)
  string(MAKE_C_IDENTIFIER "${name}" key)
  if(class_${key} STREQUAL "rest" AND NOT suite_per_process)
    math(EXPR rest_count "${rest_count} + 1")
    continue()
  endif()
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
foreach(name IN LISTS all)
  string(MAKE_C_IDENTIFIER "${name}" key)
  suite_of("${name}" suite)
  string(MAKE_C_IDENTIFIER "${suite}" suite_key)
  if(class_${key} STREQUAL "rest" AND NOT suite_per_process AND DEFINED seen_${suite_key}
     AND NOT suite IN_LIST split_suites)
    list(APPEND split_suites "${suite}")
  endif()
endforeach()

# add_test_of(<name> <filter> <cost>): appends the CTest lines of one test.
set(script "")
macro(add_test_of test_name filter cost)
  set(properties WORKING_DIRECTORY "[==[${WORKING_DIRECTORY}]==]" COST ${cost})
  if(labels)
    string(REPLACE ";" "\\;" label_text "${labels}")
    list(APPEND properties LABELS "[==[${label_text}]==]")
  endif()
  list(JOIN properties " " property_text)
  string(APPEND script
    "add_test([==[${test_name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${test_name}]==] PROPERTIES ${property_text})\n")
endmacro()

foreach(group IN LISTS groups)
  string(MAKE_C_IDENTIFIER "${group}" group_key)
  string(REPLACE "|" ";" parts "${group}")
  list(GET parts 0 suite)
  list(GET parts 1 class)
  set(members ${members_${group_key}})
  list(LENGTH members count)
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
  add_test_of("${test_name}" "${filter}" ${cost})
endforeach()

# The rest: every test that no SLOW filter selects, in one process. Its cost
# counts each of its tests as a second when the binary names no cost, so that
# CTest starts the larger of these before the small ones, not last.
if(rest_count GREATER 0)
  get_filename_component(binary_name "${TEST_EXECUTABLE}" NAME)
  set(filter "*")
  if(slow_filters)
    string(REPLACE ";" ":" filter "${slow_filters}")
    set(filter "-${filter}")
  endif()
  set(each ${COST})
  if(each EQUAL 0)
    set(each 1)
  endif()
  math(EXPR cost "${each} * ${rest_count}")
  add_test_of("${binary_name}" "${filter}" ${cost})
endif()
file(WRITE "${CTEST_FILE}" "${script}")
