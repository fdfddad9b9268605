"""./play's own arguments: a bad one is refused with one line before any
build starts. ./play runs from a copy whose setup step and cmake are stand-ins
that only record that they ran, so nothing here can build."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest

PLAY = os.environ.get("GLIMMET_PLAY", os.path.join(os.path.dirname(__file__), "..", "..", "play"))

RECORDER = """#!/bin/sh
echo "$0 $*" >> "{log}"
exit 1
"""


class PlayArgumentsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        self.log = os.path.join(root, "ran.log")
        os.makedirs(os.path.join(root, "scripts"))
        os.makedirs(os.path.join(root, "bin"))
        shutil.copy(PLAY, os.path.join(root, "play"))
        for stand_in in [os.path.join(root, "scripts", "setup"), os.path.join(root, "bin", "cmake")]:
            with open(stand_in, "w") as file:
                file.write(RECORDER.format(log=self.log))
            os.chmod(stand_in, stat.S_IRWXU)
        self.environment = dict(os.environ, PATH=os.path.join(root, "bin") + os.pathsep + os.environ["PATH"])

    def tearDown(self):
        self.folder.cleanup()

    def play(self, *arguments):
        return subprocess.run([os.path.join(self.folder.name, "play"), *arguments], capture_output=True,
                              text=True, env=self.environment, timeout=30)

    def ran_anything(self):
        return os.path.exists(self.log)

    def test_refuses_each_bad_argument_with_one_line_and_builds_nothing(self):
        cases = [
            (["--port", "0"], "--port"), (["--port", "65536"], "--port"), (["--port", "99999999999999999999"], "--port"),
            (["--port", "-5"], "--port"), (["--port", "80x"], "--port"), (["--port", ""], "--port"),
            (["--port", " 80"], "--port"), (["--port"], "--port"),
            (["--host", "example.com"], "--host"), (["--host", "256.1.1.1"], "--host"), (["--host", ""], "--host"),
            (["--host", "::1 --desktop"], "--host"), (["--host", "$(touch x)"], "--host"), (["--host"], "--host"),
            (["--frobnicate"], "--frobnicate"), (["--host", "127.0.0.1", "--port", "8o8o"], "--port"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                result = self.play(*arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, r"^play: [^\n]+\n$")
                self.assertIn(named, result.stderr)
                self.assertFalse(self.ran_anything(), "a refused argument started a build")

    def test_good_arguments_go_on_to_the_build(self):
        # The stand-ins catch the build: the harness above would notice one.
        for arguments in [[], ["--host", "::1", "--port", "1"], ["--host", "localhost", "--port", "65535"],
                          ["--host", "0.0.0.0", "--port", "08080"]]:
            with self.subTest(arguments=arguments):
                result = self.play(*arguments)
                self.assertNotEqual(result.returncode, 0, "the stand-in setup step fails")
                self.assertTrue(self.ran_anything(), result.stderr)
                os.remove(self.log)

    def test_help_prints_the_usage_only(self):
        result = self.play("--help")
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout.startswith("usage: ./play"), result.stdout)
        self.assertNotIn("set -", result.stdout)
        self.assertEqual(result.stderr, "")
        self.assertFalse(self.ran_anything())


if __name__ == "__main__":
    unittest.main()
