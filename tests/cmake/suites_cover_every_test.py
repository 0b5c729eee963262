#!/usr/bin/env python3
"""Checks the CTest files that cmake/TestSuites.cmake wrote in a build tree:
each test of each binary runs in exactly one CTest test, and each CTest test
runs at least one. A filter that selects nothing, or two that overlap, would
leave a test out of every run or run it twice without anyone seeing it.

suites_cover_every_test.py <build dir>
"""

import fnmatch
import glob
import os
import re
import subprocess
import sys

ADD_TEST = re.compile(r"^add_test\(\[==\[(.*?)\]==\] \[==\[(.*?)\]==\] \[==\[--gtest_filter=(.*?)\]==\]\)$",
                      re.M)


def listed_tests(binary):
    """The binary's tests, "Suite.Test", as --gtest_list_tests prints them."""
    listing = subprocess.run([binary, "--gtest_list_tests"], capture_output=True, text=True,
                             check=True, timeout=120).stdout
    names, suite = [], None
    for line in listing.splitlines():
        line = line.split("#", 1)[0].rstrip()
        if line and not line.startswith(" "):
            suite = line.rstrip(".")
        elif line.strip() and suite:
            names.append(suite + "." + line.strip())
    return names


def matches_any(name, patterns):
    return any(fnmatch.fnmatchcase(name, p.replace("[", "[[]")) for p in patterns if p)


def selected(name, gtest_filter):
    """Whether GoogleTest's --gtest_filter selects the test: positive patterns,
    then after "-" negative ones, each list separated by ":"."""
    positive, _, negative = gtest_filter.partition("-")
    positive_patterns = positive.split(":") if positive else ["*"]
    return matches_any(name, positive_patterns) and not matches_any(name, negative.split(":"))


def problems_of(ctest_file):
    entries = ADD_TEST.findall(open(ctest_file, encoding="utf-8").read())
    problems = []
    by_binary = {}
    for test, binary, gtest_filter in entries:
        by_binary.setdefault(binary, []).append((test, gtest_filter))
    for binary, tests in by_binary.items():
        names = listed_tests(binary)
        runs = {name: [] for name in names}
        for test, gtest_filter in tests:
            chosen = [name for name in names if selected(name, gtest_filter)]
            if not chosen:
                problems.append("%s: the CTest test %s runs no test" % (ctest_file, test))
            for name in chosen:
                runs[name].append(test)
        for name, where in runs.items():
            if len(where) != 1:
                problems.append("%s: %s runs in %d CTest tests (%s)" %
                                (ctest_file, name, len(where), ", ".join(where) or "none"))
    return problems


def main():
    files = sorted(glob.glob(os.path.join(sys.argv[1], "tests", "*_suites.cmake")))
    if not files:
        print("no CTest files of test binaries in " + sys.argv[1])
        return 1
    problems = [problem for ctest_file in files for problem in problems_of(ctest_file)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
