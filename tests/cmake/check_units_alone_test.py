#!/usr/bin/env python3
"""The units-alone check must pick a unit that uses a class it only sees
declared ahead, however the unit reaches the class's members, when a source
before it in its merged unit brings the class's header. Each case builds a
tiny source tree with one merged unit and asks the check for its list."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no cache files in the source tree
from tiny_tree import write  # noqa: E402

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                     "check_units_alone.py")

BUILD_H = "#pragma once\nclass Build { public: bool flag = false; };\n"
COMP_H = ("#pragma once\n#include <memory>\nclass Build;\n"
          "class Comp { public: std::shared_ptr<Build> getBuild() const { return b_; }\n"
          "  std::shared_ptr<Build> build; private: std::shared_ptr<Build> b_; };\n")
FIRST_CPP = '#include "installer/x/Build.h"\nint first() { return 0; }\n'


class ForwardDeclaredUse(unittest.TestCase):
    CASES = [
        ("a member through an accessor", "c.getBuild()->flag", True),
        ("a member through an accessor with spaces", "c.getBuild ( ) -> flag", True),
        ("a member through a field", "c.build->flag", True),
        ("the pointer only, passed on", "c.getBuild() != nullptr", False),
    ]

    def listed(self, use):
        with tempfile.TemporaryDirectory() as root:
            source, build = os.path.join(root, "src"), os.path.join(root, "build")
            write(source, "installer/x/Build.h", BUILD_H)
            write(source, "installer/x/Comp.h", COMP_H)
            write(source, "installer/x/First.cpp", FIRST_CPP)
            write(source, "installer/x/User.cpp",
                  '#include "installer/x/Comp.h"\nbool use(const Comp& c) { return %s; }\n' % use)
            unity = "lib/CMakeFiles/x.dir/Unity/unity_0_cxx.cxx"
            write(build, unity, '#include "%s/installer/x/First.cpp"\n#include "%s/installer/x/User.cpp"\n'
                  % (source, source))
            out = subprocess.run([sys.executable, CHECK, "c++", source, build, "--list"],
                                 capture_output=True, text=True, check=True).stdout
            return "installer/x/User.cpp: names installer/x/Build.h" in out

    def test_each_use(self):
        for name, use, expected in self.CASES:
            with self.subTest(name, use=use):
                self.assertEqual(self.listed(use), expected)


if __name__ == "__main__":
    unittest.main()
