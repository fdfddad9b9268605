"""The desktop game program as a player starts it: flags it refuses, windows
it cannot open, and what it says on a machine without a sound card."""

import os
import re
import shutil
import subprocess
import unittest

PROGRAM = os.environ.get("GLIMMET_PROGRAM", "")
XVFB = shutil.which("Xvfb")
NOTICE = "No sound device found; the game plays silently."


class Screen:
    """An Xvfb screen of the given size for as long as it lives; display is
    its DISPLAY value."""

    def __init__(self, size):
        read, write = os.pipe()
        self.process = subprocess.Popen([XVFB, "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                                        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


def run(arguments, screen=None):
    environment = dict(os.environ)
    environment.pop("DISPLAY", None)
    if screen is not None:
        environment["DISPLAY"] = screen.display
        # In the sanitizer build: the X and GL drivers a real window loads
        # keep allocations past exit, which are not the program's.
        environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=60, env=environment)


@unittest.skipUnless(PROGRAM, "GLIMMET_PROGRAM names the program")
class ProgramTest(unittest.TestCase):
    def test_refuses_each_bad_flag_naming_it_and_its_range(self):
        cases = [
            (["--shuffle", "0"], "--shuffle needs a whole number from 1 to 200, not '0'"),
            (["--shuffle", "10abc"], "--shuffle needs a whole number from 1 to 200, not '10abc'"),
            (["--seed", "-1"], "--seed needs a whole number from 1 to 4294967295, not '-1'"),
            (["--seed", "99999999999"], "--seed needs a whole number from 1 to 4294967295, not '99999999999'"),
            (["--cube", "9"], "--cube needs a whole number from 2 to 4, not '9'"),
            (["--cube"], "--cube needs a value"),
            (["--size", "540x0"], "--size needs a whole number from 1 to 16384, not '0'"),
            (["--frames", "1.5"], "--frames needs a whole number from 1 to 2147483647, not '1.5'"),
            (["--fullscreen"], "unknown argument '--fullscreen'"),
            (["--msaa", "3"], "--msaa needs one of 0, 2, 4, 8, not '3'"),
            (["--msaa"], "--msaa needs a value"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                result = run(arguments)
                self.assertEqual(result.returncode, 2, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(lines[0], message)
                self.assertTrue(lines[1].startswith(("usage: glimmet", "options: ")), lines)
                self.assertEqual(len(lines), 2, lines)

    @classmethod
    def setUpClass(cls):
        cls.screen = Screen("720x1280") if XVFB else None

    @classmethod
    def tearDownClass(cls):
        if cls.screen is not None:
            cls.screen.close()

    @unittest.skipUnless(XVFB, "needs Xvfb")
    def test_refuses_a_window_larger_than_the_screen(self):
        for size in ["721x1280", "720x1281", "4000x4000"]:
            with self.subTest(size=size):
                result = run(["--size", size, "--frames", "1"], screen=self.screen)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(f"a {size} window is larger than the screen (720x1280)", result.stderr)
                self.assertEqual(len([line for line in result.stderr.splitlines() if "error" in line]), 1,
                                 result.stderr)
        fits = run(["--size", "720x1280", "--frames", "2"], screen=self.screen)
        self.assertEqual(fits.returncode, 0, fits.stderr)

    @unittest.skipUnless(XVFB, "needs Xvfb")
    def test_without_a_sound_card_one_notice_says_the_game_plays_silently(self):
        if os.path.exists("/dev/snd"):
            self.skipTest("this machine has a sound card")
        result = run(["--frames", "2"], screen=self.screen)
        self.assertEqual(result.returncode, 0, result.stderr)
        about_sound = [line for line in result.stderr.splitlines() if re.search(r"sound|ALSA|AL lib|audio", line, re.I)]
        self.assertEqual(about_sound, [NOTICE])


if __name__ == "__main__":
    unittest.main()
