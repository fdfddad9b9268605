#!/usr/bin/env python3
"""Serves one folder of the build (a page) over HTTP, for ./play and the browser tests.

Binds 127.0.0.1 unless told otherwise (an IPv6 address such as ::1 too),
serves only files inside the folder (no listings, nothing outside it,
symbolic links included), with the MIME types a WebAssembly page needs.
A request whose path cannot be read (bad escapes, bytes that are not
UTF-8, a NUL, a backslash, ".." above the folder, too long) is answered
400; a client that does not finish its request within the timeout is
dropped. Prints "serving http://HOST:PORT/" once listening; --port 0
picks a free port.
"""

import http.server
import ipaddress
import os
import re
import socket
import sys
import threading
import urllib.parse

USAGE = """\
usage: serve.py FOLDER [--host ADDRESS] [--port N] [--timeout SECONDS] [--quiet]
  --host ADDRESS     the address to listen on: 127.0.0.1, ::1, 0.0.0.0, localhost ...
  --port N           0 to 65535; 0 picks a free one
  --timeout SECONDS  how long a client may take to send its request
  --quiet            no line per request
"""

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".otf": "font/otf",
    ".ttf": "font/ttf",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".css": "text/css; charset=utf-8",
}

# Longer paths than any file of the page are refused before they reach the
# file system.
MAX_PATH_LENGTH = 1024
ESCAPE = re.compile(rb"%(?![0-9A-Fa-f]{2})")
CONTROL = re.compile(r"[\x00-\x1f\x7f]")


def folder_path(raw):
    """The folder-relative path a request's target names, or None when the
    target cannot be read or leads above the folder."""
    if len(raw) > MAX_PATH_LENGTH:
        return None
    target = urllib.parse.urlsplit(raw).path
    if not target.startswith("/"):
        return None
    # The request line arrives decoded as ISO-8859-1: back to its bytes.
    try:
        encoded = target.encode("latin-1")
    except UnicodeEncodeError:
        return None
    if ESCAPE.search(encoded):
        return None
    try:
        decoded = urllib.parse.unquote_to_bytes(encoded).decode("utf-8")
    except UnicodeDecodeError:
        return None
    if "\\" in decoded or CONTROL.search(decoded):
        return None
    parts = []
    for part in decoded.split("/"):
        if part in ("", "."):
            continue
        if part == "..":
            if not parts:
                return None
            parts.pop()
        else:
            parts.append(part)
    relative = "/".join(parts)
    if decoded.endswith("/") and relative:
        relative += "/"
    return relative


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {"": "application/octet-stream", **TYPES}
    quiet = False
    # Seconds a client has to send its request line and headers; also the
    # longest a read or write of the connection may wait.
    timeout = 5.0
    resolved = ""
    entity_tag = None

    def version_string(self):
        return "Glimmet"

    def handle_one_request(self):
        # A client that trickles its headers is dropped when the deadline
        # passes, however often it sends a byte.
        self.deadline = threading.Timer(self.timeout, self.drop_connection)
        self.deadline.daemon = True
        self.deadline.start()
        try:
            super().handle_one_request()
        except OSError:
            self.close_connection = True
        finally:
            self.deadline.cancel()

    def parse_request(self):
        complete = super().parse_request()
        self.deadline.cancel()
        return complete

    def drop_connection(self):
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def send_head(self):
        self.entity_tag = None
        relative = folder_path(self.path)
        if relative is None:
            self.send_error(400, "Bad path")
            return None
        self.resolved = relative
        self.entity_tag = self.tag_of(self.translate_path(self.path))
        if self.entity_tag and self.entity_tag in self.asked_tags():
            self.send_response(304)
            self.end_headers()
            return None
        return super().send_head()

    @staticmethod
    def tag_of(path):
        """A file's entity tag, from its size and its modification time in
        nanoseconds: a file written again within the same second still gets
        a new one, where Last-Modified, in whole seconds, may not change."""
        try:
            status = os.stat(path)
        except OSError:
            return None
        if not os.path.isfile(path):
            return None
        return f'"{status.st_size:x}-{status.st_mtime_ns:x}"'

    def asked_tags(self):
        return {tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")}

    def translate_path(self, path):
        """The file for the checked path; an empty path (answered 404) when a
        symbolic link leads outside the served folder."""
        root = os.path.realpath(self.directory)
        candidate = os.path.realpath(os.path.join(root, self.resolved))
        if candidate != root and not candidate.startswith(root + os.sep):
            return ""
        return candidate

    def list_directory(self, path):
        self.send_error(404, "No listing")
        return None

    def end_headers(self):
        # A page under development: always ask for the latest build.
        self.send_header("Cache-Control", "no-cache")
        if self.entity_tag:
            self.send_header("ETag", self.entity_tag)
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class PageServer(http.server.ThreadingHTTPServer):
    request_queue_size = 256
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that went away mid-answer is no fault of the server's.
        if not PageHandler.quiet:
            error = sys.exc_info()[1]
            print(f"{client_address[0]}: connection dropped ({error})", file=sys.stderr)


class PageServer6(PageServer):
    address_family = socket.AF_INET6


def fail(message):
    print(f"serve.py: {message}", file=sys.stderr)
    return 2


def parse(argv):
    """The options as a dict, or a message saying what is wrong."""
    options = {"root": None, "host": "127.0.0.1", "port": 8080, "timeout": 5.0, "quiet": False}
    arguments = list(argv)
    while arguments:
        argument = arguments.pop(0)
        if argument == "--quiet":
            options["quiet"] = True
        elif argument in ("--host", "--port", "--timeout"):
            if not arguments:
                return f"{argument} needs a value"
            value = arguments.pop(0)
            if argument == "--host":
                options["host"] = value
            elif argument == "--port":
                if not re.fullmatch(r"[0-9]{1,5}", value) or int(value) > 65535:
                    return f"--port needs a whole number from 0 to 65535, not '{value}'"
                options["port"] = int(value)
            else:
                try:
                    seconds = float(value)
                except ValueError:
                    seconds = 0.0
                if not 0.0 < seconds <= 3600.0:
                    return f"--timeout needs seconds from above 0 to 3600, not '{value}'"
                options["timeout"] = seconds
        elif argument.startswith("-"):
            return f"unknown option '{argument}'"
        elif options["root"] is None:
            options["root"] = argument
        else:
            return f"one folder only, not also '{argument}'"
    if options["root"] is None:
        return "which folder? (serve.py --help)"
    if not os.path.isdir(options["root"]):
        return f"{options['root']} is not a folder (build the page first)"
    return options


def is_ipv6(host):
    try:
        return ipaddress.ip_address(host.strip("[]")).version == 6
    except ValueError:
        return False


def main(argv):
    if "-h" in argv or "--help" in argv:
        print(USAGE, end="")
        return 0
    options = parse(argv)
    if isinstance(options, str):
        return fail(options)

    PageHandler.quiet = options["quiet"]
    PageHandler.timeout = options["timeout"]
    root = os.path.realpath(options["root"])

    def handler(*args, **kwargs):
        return PageHandler(*args, directory=root, **kwargs)

    host = options["host"].strip("[]")
    server_class = PageServer6 if is_ipv6(host) else PageServer
    try:
        server = server_class((host, options["port"]), handler)
    except (OSError, OverflowError) as error:
        return fail(f"cannot listen on {options['host']} port {options['port']}: {error.strerror or error}")
    bound_host, port = server.server_address[:2]
    shown = f"[{bound_host}]" if server_class is PageServer6 else bound_host
    print(f"serving http://{shown}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
