"""The yum transaction script's command line, package notation, solve output
and flow, under Python 3 with a stand-in of yum's library (yum_standin/):
yum itself needs Python 2 and is not on this system.

    python3 yum_install_test.py <path of resources/yum_install>
"""

import io
import os
import sys
import tempfile
import types
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(HERE, "../../resources/yum_install")
sys.path.insert(0, os.path.join(HERE, "yum_standin"))

import yum  # noqa: E402  (the stand-in)


def load_script():
    module = types.ModuleType("yum_install")
    module.__file__ = SCRIPT
    with open(SCRIPT) as source:
        code = compile(source.read(), SCRIPT, "exec")
    exec(code, module.__dict__)
    return module


script = load_script()


class NoSleep(object):
    """The script's time module without waiting."""

    def __init__(self):
        self.sleeps = []

    def sleep(self, seconds):
        self.sleeps.append(seconds)


class ScriptRun(unittest.TestCase):
    """Runs main() against a stand-in world, capturing both outputs."""

    def setUp(self):
        self.world = yum.World()
        yum.YumBase.world = self.world
        self.no_sleep = NoSleep()
        script.time = self.no_sleep
        self.folder = tempfile.mkdtemp(prefix="deckwright-yumscript-")
        self.stdout_path = os.path.join(self.folder, "stdout")
        self.stderr = io.StringIO()
        for handler in list(script.logger.handlers):
            script.logger.removeHandler(handler)

    def tearDown(self):
        for name in os.listdir(self.folder):
            os.remove(os.path.join(self.folder, name))
        os.rmdir(self.folder)

    def run_script(self, *argv):
        saved = sys.stdout, sys.stderr
        with open(self.stdout_path, "w") as stdout:
            sys.stdout, sys.stderr = stdout, self.stderr
            try:
                code = script.main(list(argv))
            finally:
                if sys.stdout is not stdout:
                    sys.stdout.close()
                sys.stdout, sys.stderr = saved
        with open(self.stdout_path) as stdout:
            self.stdout = stdout.read()
        return code


class NotationTest(unittest.TestCase):
    def test_pieces_of_the_package_notation(self):
        cases = [
            ("foo:x86_64=1:2.3-4", ("foo", "x86_64", "1", "2.3", "4")),
            ("bar", ("bar", None, None, None, None)),
            ("baz=2.0", ("baz", None, None, "2.0", None)),
            ("qux:i686", ("qux", "i686", None, None, None)),
            ("v=1:2", ("v", None, "1", "2", None)),
            ("w=3.0-1.el9", ("w", None, None, "3.0", "1.el9")),
            ("x:=-", ("x", None, None, None, None)),
        ]
        for text, pieces in cases:
            request = script.PackageRequest(text)
            got = (request.name, request.arch, request.epoch, request.version, request.release)
            self.assertEqual(pieces, got, text)
        self.assertEqual({"name": "foo", "arch": "x86_64", "epoch": "1", "version": "2.3",
                          "release": "4"}, script.PackageRequest("foo:x86_64=1:2.3-4").keywords())
        self.assertEqual({"name": "bar"}, script.PackageRequest("bar").keywords())
        self.assertRaises(script.Failure, script.PackageRequest, ":x86_64=1.0")

    def test_solve_output_lists_new_then_updated_then_removed(self):
        new = yum.Package("new", "1.0", "1", "0", "x86_64")
        updated = yum.Package("upd", "2.0", "3.el9", "1", "noarch")
        removed = yum.Package("old", "0.9", "1", "0", "i686")
        self.assertEqual("+ new:x86_64=0:1.0-1\n+ upd:noarch=1:2.0-3.el9\n- old:i686=0:0.9-1\n",
                         script.solve_output([new], [updated], [removed]))


class OptionsTest(ScriptRun):
    def test_solve_and_perform_share_one_setting_the_last_wins(self):
        cases = [([], None), (["-s"], True), (["-p"], False), (["-s", "-p"], False),
                 (["--perform", "--solve"], True)]
        for argv, solve in cases:
            self.assertEqual(solve, script.parse_options(argv).solve, argv)
        opts = script.parse_options(["-e", "a", "--enablerepo=b", "-i", "x", "-r", "y"])
        self.assertEqual((["a", "b"], ["x"], ["y"], 3, False),
                         (opts.enablerepo, opts.install, opts.remove, opts.tries,
                          opts.exit_on_lock))

    def test_help_exits_zero_and_a_wrong_command_line_fails(self):
        self.assertEqual(0, self.run_script("--help"))
        self.assertIn("Install/remove several packages in one transaction", self.stdout)
        for argv in (["--tries=0", "-p"], ["-t", "-1"], ["--tries=x"], ["--no-such"], ["extra"]):
            self.assertEqual(1, self.run_script(*argv), argv)
        self.assertEqual([], self.world.calls, "nothing was done")


class FlowTest(ScriptRun):
    def setUp(self):
        ScriptRun.setUp(self)
        self.world.available = [yum.Package("alpha", "2.0"), yum.Package("beta", "1.0"),
                                yum.Package("gamma", "1.0")]
        self.world.installed = [yum.Package("alpha", "1.0"), yum.Package("old", "0.5")]

    def test_solve_prints_the_transaction_and_marks_every_try(self):
        self.assertEqual(0, self.run_script("-s", "-t", "2", "-i", "alpha", "-i", "beta",
                                            "-r", "old"))
        self.assertEqual("+ beta:noarch=0:1.0-1\n+ alpha:noarch=0:2.0-1\n- old:noarch=0:0.5-1\n",
                         self.stdout)
        installs = [c for c in self.world.calls if c[0] == "install"]
        self.assertEqual(4, len(installs), "two passes of two packages")
        self.assertEqual("lock", self.world.calls[0])
        self.assertEqual("unlock", self.world.calls[-1])

    def test_solve_output_goes_to_the_output_file(self):
        output = os.path.join(self.folder, "solve")
        self.assertEqual(0, self.run_script("--solve", "-i", "gamma", "-o", output))
        with open(output) as written:
            self.assertEqual("+ gamma:noarch=0:1.0-1\n", written.read())
        self.assertEqual("", self.stdout)

    def test_no_enabled_repository_exits_two_before_the_lock(self):
        self.world.repos = [yum.Repo("base", False)]
        self.assertEqual(2, self.run_script("-s", "-i", "gamma"))
        self.assertIn("There are no enabled Yum repositories, installation is not possible.",
                      self.stderr.getvalue())
        self.assertNotIn("lock", self.world.calls)

    def test_requested_repositories_are_enabled_and_required(self):
        self.world.repos = [yum.Repo("base", True), yum.Repo("vx", False)]
        self.assertEqual(0, self.run_script("-s", "-e", "vx", "-i", "gamma"))
        self.assertTrue(self.world.repos[1].enabled)
        self.assertFalse(self.world.repos[1].skip_if_unavailable)
        self.assertTrue(self.world.repos[0].skip_if_unavailable)
        self.assertEqual(1, self.run_script("-s", "-e", "nowhere", "-i", "gamma"))

    def test_the_lock_is_waited_for_unless_exit_on_lock(self):
        busy = yum.Errors.LockError(0, "Existing lock /var/run/yum.pid: another copy is running",
                                    7)
        self.world.lock_errors = [busy, busy]
        self.assertEqual(0, self.run_script("-p", "-i", "gamma"))
        self.assertEqual([3, 3], self.no_sleep.sleeps)
        self.assertEqual(1, self.world.processed)

        self.world.lock_errors = [busy]
        self.no_sleep.sleeps = []
        self.assertEqual(1, self.run_script("-p", "--exit-on-lock", "-i", "gamma"))
        self.assertEqual([], self.no_sleep.sleeps)

        self.world.lock_errors = [yum.Errors.LockError(13, "Permission denied")]
        self.assertEqual(1, self.run_script("-p", "-i", "gamma"))
        self.assertIn("Can't create lock file; exiting", self.stderr.getvalue())

    def test_perform_retries_downloads_only(self):
        download = yum.callbacks.PT_DOWNLOAD
        failed = yum.Errors.YumBaseError("mirror gone")
        self.world.process_steps = [([download], failed, 0), ([download], None, 0)]
        self.assertEqual(0, self.run_script("-p", "-i", "gamma"))
        self.assertEqual(2, self.world.processed)
        self.assertIn("Error while preparing to install packages: mirror gone. Trying again.",
                      self.stderr.getvalue())
        self.assertIn("Installing: gamma-0:1.0-1.noarch [1/1]", self.stdout)

        self.world.process_steps = [([download, yum.callbacks.PT_TRANSACTION], failed, 0)]
        self.world.processed = 0
        self.assertEqual(1, self.run_script("-p", "-i", "gamma"))
        self.assertEqual(1, self.world.processed, "no second try after the downloads")

        self.world.process_steps = [([download], failed, 0)] * 2
        self.world.processed = 0
        self.assertEqual(1, self.run_script("-p", "-t", "2", "-i", "gamma"))
        self.assertIn("Number of retries is exceeded.", self.stderr.getvalue())

    def test_perform_fails_on_scriptlet_errors_and_does_nothing_when_nothing_is_marked(self):
        self.world.process_steps = [([], None, 1)]
        self.assertEqual(1, self.run_script("-p", "-i", "gamma"))
        self.assertIn("Scriptlet or other non-fatal errors occurred during transaction.",
                      self.stderr.getvalue())
        self.world.installed.append(yum.Package("gamma", "1.0"))
        self.world.processed = 0
        self.assertEqual(0, self.run_script("-p", "-i", "gamma"))
        self.assertEqual(0, self.world.processed)

    def test_every_downloaded_package_passes_the_signature_check_before_the_transaction(self):
        self.world.available.append(yum.Package("delta", "1.0"))
        self.world.signatures = {
            "beta": (2, "Public key for beta-1.0-1.noarch.rpm is not installed"),
            "gamma": (2, "Package gamma-1.0-1.noarch.rpm is not signed"),
            "delta": (1, "Public key for delta-1.0-1.noarch.rpm is not installed"),
        }
        # delta's repository names a key that does not help at first, then one
        # that does
        self.world.repository_keys = {"delta": "Import of key(s) didn't help, wrong key(s)?"}
        cases = [
            (["-i", "alpha", "-r", "old"], None),
            (["-i", "beta"], ["Package beta-0:1.0-1.noarch from repository base: Public key for "
                              "beta-1.0-1.noarch.rpm is not installed"]),
            (["-i", "delta"], ["Package delta-0:1.0-1.noarch from repository base: Import of "
                               "key(s) didn't help, wrong key(s)?"]),
            (["-i", "alpha", "-i", "gamma", "-i", "beta"],
             ["Package gamma-0:1.0-1.noarch from repository base: Package "
              "gamma-1.0-1.noarch.rpm is not signed", "beta-0:1.0-1.noarch"]),
        ]
        for packages, refused in cases:
            self.world.calls, self.world.processed = [], 0
            self.stderr = io.StringIO()
            code = self.run_script("-p", *packages)
            checked = sorted(c[1] for c in self.world.calls if c[0] == "sigcheck")
            installed = sorted(p for p in packages if p != "-i" and p != "-r" and p != "old")
            self.assertEqual(installed, checked, "each package to install, nothing removed")
            downloaded = [c for c in self.world.calls if c[0] == "download"]
            self.assertEqual([("download", installed)], downloaded)
            if refused is None:
                self.assertEqual(0, code, self.stderr.getvalue())
                self.assertEqual(1, self.world.processed)
                self.assertLess(self.world.calls.index(("sigcheck", "alpha")),
                                self.world.calls.index("process"))
                continue
            self.assertEqual(1, code, packages)
            self.assertEqual(0, self.world.processed, "no transaction after a failed check")
            self.assertIn("GPG check FAILED", self.stderr.getvalue())
            for text in refused:
                self.assertIn(text, self.stderr.getvalue())

        self.world.repository_keys["delta"] = None
        self.world.processed = 0
        self.assertEqual(0, self.run_script("-p", "-i", "delta"), self.stderr.getvalue())
        self.assertEqual(1, self.world.processed, "the key that the repository names helped")

    def test_download_problems_are_retried_and_name_the_package(self):
        package = self.world.available[2]
        self.world.download_problems = [{package: ["mirror gone"]}]
        self.assertEqual(0, self.run_script("-p", "-i", "gamma"))
        self.assertIn("gamma-0:1.0-1.noarch: mirror gone", self.stderr.getvalue())
        self.assertIn("Trying again.", self.stderr.getvalue())
        self.assertEqual(1, self.world.processed)

        self.world.download_problems = [{package: ["mirror gone"]}] * 2
        self.world.processed = 0
        self.assertEqual(1, self.run_script("-p", "-t", "2", "-i", "gamma"))
        self.assertIn("Number of retries is exceeded.", self.stderr.getvalue())
        self.assertEqual(0, self.world.processed)

    def test_a_conflict_removes_the_installed_package_unless_it_is_requested(self):
        self.world.build_results = [(1, ["beta-0:1.0-1.noarch conflicts with old"]), (2, [])]
        self.assertEqual(0, self.run_script("-s", "-i", "beta"))
        self.assertEqual("+ beta:noarch=0:1.0-1\n- old:noarch=0:0.5-1\n", self.stdout)
        self.assertIn("Attempt to remove 'old' to resolve conflict has succeeded",
                      self.stderr.getvalue())

        self.world.build_results = [(1, ["beta-0:1.0-1.noarch conflicts with alpha"])] * 6
        self.assertEqual(1, self.run_script("-s", "-i", "beta", "-i", "alpha"))
        self.assertIn("Failed to solve dependencies:\nbeta-0:1.0-1.noarch conflicts with alpha",
                      self.stderr.getvalue())

    def test_an_installed_package_is_installed_again_when_a_repository_offers_it(self):
        self.world.installed.append(yum.Package("gamma", "1.0"))
        self.world.available.append(yum.Package("gamma", "1.0"))
        self.world.process_steps = [([], None, 0)]
        self.assertEqual(0, self.run_script("-p", "--reinstall", "gamma"))
        self.assertIn(("reinstall", {"name": "gamma"}), self.world.calls)
        self.assertEqual(1, self.world.processed)

        # Offered by no repository: left as it is, with a warning.
        self.world.available = []
        self.world.processed = 0
        self.assertEqual(0, self.run_script("-p", "--reinstall", "gamma"))
        self.assertIn("Package gamma cannot be installed again: Problem in reinstall: no "
                      "package gamma matched to install", self.stderr.getvalue())
        self.assertEqual(0, self.world.processed)

    def test_a_marking_failure_names_the_package(self):
        self.assertEqual(1, self.run_script("-s", "-t", "1", "-i", "nothere"))
        self.assertIn("Failed to install nothere:", self.stderr.getvalue())


if __name__ == "__main__":
    unittest.main()
