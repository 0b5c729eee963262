#!/usr/bin/env python3
"""The layer check must refuse an include of a folder above the unit's own
and let one of a folder below it pass. Each case builds a tiny source tree of
two units and runs the check on it."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no cache files in the source tree
from tiny_tree import write  # noqa: E402

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                     "CheckLayers.cmake")


class IncludeDirection(unittest.TestCase):
    # (the including unit, the included header, whether the check passes)
    CASES = [
        ("installer/process/LogSetup.cpp", "installer/catalogue/Release.h", True),
        ("installer/process/LogSetup.cpp", "installer/options/Options.h", True),
        ("installer/run/RunReports.cpp", "installer/process/SelinuxNote.h", True),
        ("installer/console/ConsoleWizard.cpp", "installer/process/SelfUpgradeRun.h", True),
        ("installer/components/Tree.cpp", "installer/process/SystemExit.h", True),
        ("installer/process/SystemExit.cpp", "installer/run/RunContext.h", False),
        ("installer/process/SystemExit.cpp", "installer/components/DwComponent.h", False),
        ("installer/process/SystemExit.cpp", "installer/driver/Signals.h", False),
        ("installer/catalogue/Release.cpp", "installer/process/SystemExit.h", False),
        ("common/system/Opsys.cpp", "installer/process/SystemExit.h", False),
    ]

    def passes(self, unit, header):
        with tempfile.TemporaryDirectory() as root:
            write(root, header, "#pragma once\n")
            write(root, unit, '#include "%s"\n' % header)
            result = subprocess.run(["cmake", "-DSOURCE_DIR=" + root, "-P", CHECK],
                                    capture_output=True, text=True)
            return result.returncode == 0

    def test_each_include(self):
        for unit, header, expected in self.CASES:
            with self.subTest(unit=unit, header=header):
                self.assertEqual(self.passes(unit, header), expected)


if __name__ == "__main__":
    unittest.main()
