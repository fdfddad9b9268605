"""The page server ./play uses, over raw sockets: every request path goes out
byte for byte as written."""

import os
import re
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVER = os.environ.get(
    "GLIMMET_SERVER", os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "serve.py"))


def start(root, *extra):
    """The server on a free port; returns (process, host, port)."""
    process = subprocess.Popen(
        [sys.executable, SERVER, root, "--port", "0", "--quiet", *extra],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    match = re.fullmatch(r"serving http://\[?([^\]]+)\]?:(\d+)/\n", line)
    if match is None:
        process.kill()
        raise AssertionError(f"the server did not start: {line!r} {process.stderr.read()!r}")
    return process, match.group(1), int(match.group(2))


def exchange(host, port, request, timeout=5.0):
    """Sends raw request bytes and returns everything the server answers."""
    family = socket.AF_INET6 if ":" in host else socket.AF_INET
    with socket.socket(family, socket.SOCK_STREAM) as connection:
        connection.settimeout(timeout)
        connection.connect((host, port))
        connection.sendall(request)
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    return answer


def status_of(answer):
    return int(answer.split(b" ", 2)[1])


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.outer = tempfile.TemporaryDirectory()
        outer = cls.outer.name
        root = os.path.join(outer, "root")
        os.makedirs(os.path.join(root, "sub"))
        for name, text in [("secret.txt", "not to be served"), ("root/index.html", "<p>inside</p>"),
                           ("root/glimmet.wasm", "\0asm"), ("root/sub/page.js", "// js"),
                           ("root/caf\u00e9.txt", "accented")]:
            with open(os.path.join(outer, name), "w", encoding="utf-8") as file:
                file.write(text)
        os.symlink(os.path.join(outer, "secret.txt"), os.path.join(root, "link.txt"))
        cls.process, cls.host, cls.port = start(root, "--timeout", "1")

    @classmethod
    def tearDownClass(cls):
        cls.process.kill()
        cls.process.wait()
        cls.process.stdout.close()
        cls.process.stderr.close()
        cls.outer.cleanup()

    def get(self, path):
        return exchange(self.host, self.port, b"GET " + path + b" HTTP/1.0\r\n\r\n")

    def test_answers_each_path_with_its_status_and_never_a_file_from_outside(self):
        cases = [
            (b"/", 200), (b"/index.html", 200), (b"/sub/page.js", 200), (b"/sub/../index.html", 200),
            (b"/caf%C3%A9.txt", 200), (b"/index.html?v=2", 200),
            (b"/%00", 400), (b"/index.html%00.png", 400), (b"/%zz", 400), (b"/%4", 400), (b"/%", 400),
            (b"/%C3%28", 400), (b"/%FF", 400), (b"/caf\xe9.txt", 400), (b"/%ED%A0%80", 400),
            (b"/../secret.txt", 400), (b"/%2e%2e/secret.txt", 400), (b"/sub/../../secret.txt", 400),
            (b"/%2E%2E%2Fsecret.txt", 400), (b"/sub\\..\\..\\secret.txt", 400), (b"/%5csecret.txt", 400),
            (b"/" + b"a" * 5000, 400), (b"/%0a", 400), (b"secret.txt", 400),
            (b"/link.txt", 404), (b"/sub/", 404), (b"/missing", 404), (b"/sub/missing/../../missing", 404),
            (b"/" + b"a/" * 300, 404),
        ]
        for path, expected in cases:
            with self.subTest(path=path[:60]):
                answer = self.get(path)
                self.assertEqual(status_of(answer), expected, answer[:200])
                self.assertNotIn(b"not to be served", answer)
                self.assertNotIn(b"Traceback", answer)
        self.assertEqual(self.process.poll(), None, "the server is still running")

    def test_names_the_types_a_webassembly_page_needs_and_no_language_version(self):
        for path, expected in [(b"/glimmet.wasm", "application/wasm"), (b"/index.html", "text/html"),
                               (b"/sub/page.js", "text/javascript")]:
            with self.subTest(path=path):
                head = self.get(path).split(b"\r\n\r\n")[0].decode("latin-1").lower()
                self.assertIn(f"content-type: {expected}", head)
                self.assertIn("cache-control: no-cache", head)
                self.assertIn("x-content-type-options: nosniff", head)
                self.assertRegex(head, r"\r\nserver: glimmet\r\n")
                self.assertNotIn("python", head)

    def test_a_file_written_again_within_the_second_gets_a_new_tag(self):
        # An offline copy revalidates each file of a new build with its tag:
        # a 304 for a changed file would keep the old build's bytes.
        path = os.path.join(self.outer.name, "root", "sub", "page.js")
        tag_of = lambda answer: re.search(rb"\r\nETag: (\S+)\r\n", answer).group(1)
        first = tag_of(self.get(b"/sub/page.js"))
        ask = lambda tag: exchange(self.host, self.port,
                                   b"GET /sub/page.js HTTP/1.0\r\nIf-None-Match: " + tag + b"\r\n\r\n")
        unchanged = ask(first)
        self.assertEqual(status_of(unchanged), 304, unchanged[:200])
        self.assertNotIn(b"// js", unchanged)
        modified = os.stat(path).st_mtime_ns
        with open(path, "w", encoding="utf-8") as file:
            file.write("// JS")
        os.utime(path, ns=(modified + 1000, modified + 1000))
        changed = ask(first)
        self.assertEqual(status_of(changed), 200, changed[:200])
        self.assertTrue(changed.endswith(b"// JS"))
        self.assertNotEqual(tag_of(changed), first)
        self.assertEqual(status_of(self.get(b"/missing")), 404)
        self.assertNotIn(b"ETag", self.get(b"/missing"))

    def test_drops_a_client_that_sends_nothing_or_trickles_its_headers(self):
        # Each stays open well past the one-second timeout unless dropped.
        for trickle in [b"", b"GET / HTTP/1.1\r\nHost: a\r\nX-Slow: 1"]:
            with self.subTest(trickle=trickle):
                family = socket.AF_INET6 if ":" in self.host else socket.AF_INET
                with socket.socket(family, socket.SOCK_STREAM) as slow:
                    slow.settimeout(10.0)
                    slow.connect((self.host, self.port))
                    began = time.monotonic()
                    closed = False
                    for byte in trickle:
                        try:
                            slow.sendall(bytes([byte]))
                        except OSError:
                            closed = True
                            break
                        time.sleep(0.2)
                    if not closed:
                        try:
                            while slow.recv(4096):
                                pass
                        except ConnectionResetError:
                            pass
                    self.assertLess(time.monotonic() - began, 8.0, "the connection was dropped")

    def test_a_slow_client_does_not_hold_up_the_others(self):
        family = socket.AF_INET6 if ":" in self.host else socket.AF_INET
        idle = [socket.socket(family, socket.SOCK_STREAM) for _ in range(20)]
        try:
            for connection in idle:
                connection.connect((self.host, self.port))
            self.assertEqual(status_of(exchange(self.host, self.port, b"GET / HTTP/1.0\r\n\r\n", timeout=0.9)), 200)
        finally:
            for connection in idle:
                connection.close()


class ServeCommandLineTest(unittest.TestCase):
    def run_server(self, *arguments):
        return subprocess.run([sys.executable, SERVER, *arguments], capture_output=True, text=True, timeout=20)

    def test_help_prints_the_usage_only(self):
        for flag in ["--help", "-h"]:
            with self.subTest(flag=flag):
                result = self.run_server(flag)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith("usage: serve.py FOLDER"), result.stdout)
                self.assertNotIn("default", result.stdout)
                self.assertEqual(result.stderr, "")

    def test_refuses_bad_options_with_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            cases = [
                [folder, "--port", "70000"], [folder, "--port", "-1"], [folder, "--port", "80x"],
                [folder, "--port"], [folder, "--host", "not a host"], [folder, "--timeout", "0"],
                [folder, "--frobnicate"], [os.path.join(folder, "missing")], [],
            ]
            for arguments in cases:
                with self.subTest(arguments=arguments[1:]):
                    result = self.run_server(*arguments)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertEqual(result.stdout, "")
                    self.assertRegex(result.stderr, r"^serve\.py: [^\n]+\n$")

    def test_listens_on_ipv6_loopback(self):
        try:
            with socket.socket(socket.AF_INET6, socket.SOCK_STREAM) as probe:
                probe.bind(("::1", 0))
        except OSError:
            self.skipTest("no IPv6 loopback on this machine")
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "index.html"), "w") as file:
                file.write("six")
            process, host, port = start(folder, "--host", "::1")
            try:
                self.assertEqual(host, "::1")
                answer = exchange(host, port, b"GET / HTTP/1.0\r\n\r\n")
                self.assertEqual(status_of(answer), 200)
                self.assertTrue(answer.endswith(b"six"))
            finally:
                process.kill()
                process.wait()
                process.stdout.close()
                process.stderr.close()


if __name__ == "__main__":
    unittest.main()
