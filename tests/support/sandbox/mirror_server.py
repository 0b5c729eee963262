#!/usr/bin/python3
"""Loopback package mirror for the tests.

Serves a folder on 127.0.0.1 over HTTP and, given a certificate, over HTTPS,
each on a free port. Prints "http <port>", "https <port>" (when serving it)
and "ready" on standard output once both listen.

Faults per path (without "." segments and repeated slashes) come from a JSON file that the test rewrites (atomically)
between requests; it is read again for every request:

    {"/path": {"generation": 3, "faults": [{...}, {...}]}}

Request n (counted from 0 since the path's generation changed) gets
faults[min(n, len - 1)]. A key "*<suffix>" ("*.deb") stands for every path
that ends with the suffix and has no entry of its own. A fault may hold:
    status      the status code to answer with (default 200, or 302 with
                redirect)
    body        base64 of a body served instead of the file
    redirect    a Location to send
    cut         send only this many bytes of the body, then close the
                connection (Content-Length still announces the whole body)
    drip        [bytes, milliseconds]: send the body in pieces of that size
                with a pause between them
    headers     {name: value} added to the answer
    no_length   true: no Content-Length; the body ends when the connection
                closes
    delay       milliseconds to wait before the answer goes out
    hold        send only this many bytes of the body, then wait until the
                file "released" beside the fault table exists, then send
                the rest (a download held mid-body for as long as the test
                needs)

Every request is appended to the log file before the answer goes out: one
line of tab-separated, percent-encoded fields: method, target, scheme,
status, the time (milliseconds of the wall clock), then one "Name: value"
field per request header.
"""

import argparse
import base64
import http.server
import json
import os
import signal
import socket
import ssl
import sys
import threading
import time
import urllib.parse


def normal_path(path):
    """The path without "." segments and repeated slashes, as the test names
    it (apt asks for "/debian/./Packages.gz" in a flat repository)."""
    parts = [p for p in path.split("/") if p not in ("", ".")]
    trailing = "/" if path.endswith("/") and parts else ""
    return "/" + "/".join(parts) + trailing


class Mirror:
    """What the handlers of both listeners share."""

    def __init__(self, root, faults_path, log_path):
        self.root = os.path.realpath(root)
        self.faults_path = faults_path
        self.released_path = os.path.join(os.path.dirname(faults_path), "released")
        self.log_path = log_path
        self.lock = threading.Lock()
        self.counters = {}  # path -> [generation, requests seen]

    def fault_for(self, path):
        path = normal_path(path)
        try:
            with open(self.faults_path, encoding="utf-8") as f:
                table = json.load(f)
        except FileNotFoundError:
            return {}
        key = path
        if path not in table:
            key = next((k for k in table if k.startswith("*") and path.endswith(k[1:])), path)
        entry = table.get(key)
        if not entry or not entry.get("faults"):
            return {}
        with self.lock:
            counter = self.counters.get(key)
            if counter is None or counter[0] != entry["generation"]:
                counter = [entry["generation"], 0]
                self.counters[key] = counter
            index = min(counter[1], len(entry["faults"]) - 1)
            counter[1] += 1
        return entry["faults"][index]

    def file_for(self, path):
        """The file below the root that path names; None outside or missing."""
        parts = [p for p in path.split("/") if p not in ("", ".")]
        if ".." in parts:
            return None
        candidate = os.path.realpath(os.path.join(self.root, *parts))
        if candidate != self.root and not candidate.startswith(self.root + os.sep):
            return None
        return candidate if os.path.isfile(candidate) else None

    def log(self, fields):
        line = "\t".join(urllib.parse.quote(f, safe="") for f in fields) + "\n"
        with self.lock, open(self.log_path, "a", encoding="utf-8") as f:
            f.write(line)


def parse_range(header, size):
    """(start, end) inclusive for "bytes=a-b" / "bytes=a-"; None when absent
    or not understood; "unsatisfiable" when it starts past the end."""
    if not header or not header.startswith("bytes=") or "," in header:
        return None
    first, _, last = header[6:].partition("-")
    try:
        if first == "":
            length = int(last)
            return (max(size - length, 0), size - 1) if length > 0 else None
        start = int(first)
        end = int(last) if last else size - 1
    except ValueError:
        return None
    if start >= size:
        return "unsatisfiable"
    return start, min(end, size - 1)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out in two writes: without this the body of every
    # answer after the first on a kept-alive connection waits for the
    # client's delayed acknowledgement of the headers (40 ms or more).
    disable_nagle_algorithm = True
    server_version = "DeckwrightMirror/1"
    mirror = None  # set per listener
    scheme = "http"

    def setup(self):
        if isinstance(self.request, ssl.SSLSocket):
            self.request.settimeout(30)
            self.request.do_handshake()
            self.request.settimeout(None)
        super().setup()

    def log_message(self, format, *args):  # the request log replaces it
        pass

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        fault = self.mirror.fault_for(path)
        if fault.get("delay"):
            time.sleep(fault["delay"] / 1000.0)
        status, headers, body = self.plan(path, fault)
        for name, value in fault.get("headers", {}).items():
            headers[name] = value
        self.mirror.log([self.command, self.path, self.scheme, str(status),
                         str(int(time.time() * 1000))] +
                        ["%s: %s" % (k, v) for k, v in self.headers.items()])
        self.send_response(status)
        if not fault.get("no_length"):
            headers.setdefault("Content-Length", str(len(body)))
        for name, value in headers.items():
            self.send_header(name, value)
        if "cut" in fault or fault.get("no_length"):
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        if with_body:
            self.send_body(body, fault)

    def plan(self, path, fault):
        """Status, headers and body of the answer before faults cut it."""
        if "redirect" in fault:
            return fault.get("status", 302), {"Location": fault["redirect"]}, b""
        if "body" in fault:
            return fault.get("status", 200), {}, base64.b64decode(fault["body"])
        if "status" in fault:
            text = ("status %d\n" % fault["status"]).encode()
            return fault["status"], {"Content-Type": "text/plain"}, text
        file = self.mirror.file_for(path)
        if file is None:
            return 404, {"Content-Type": "text/plain"}, b"not found\n"
        with open(file, "rb") as f:
            data = f.read()
        headers = {"Accept-Ranges": "bytes",
                   "Last-Modified": self.date_time_string(int(os.path.getmtime(file)))}
        wanted = parse_range(self.headers.get("Range"), len(data))
        if wanted == "unsatisfiable":
            headers["Content-Range"] = "bytes */%d" % len(data)
            return 416, headers, b""
        if wanted:
            start, end = wanted
            headers["Content-Range"] = "bytes %d-%d/%d" % (start, end, len(data))
            return 206, headers, data[start:end + 1]
        return 200, headers, data

    def send_body(self, body, fault):
        if "cut" in fault:
            body = body[:fault["cut"]]
        try:
            if "hold" in fault:
                self.wfile.write(body[:fault["hold"]])
                self.wfile.flush()
                while not os.path.exists(self.mirror.released_path):
                    time.sleep(0.02)
                body = body[fault["hold"]:]
            if "drip" in fault:
                size, pause = fault["drip"]
                for offset in range(0, len(body), max(size, 1)):
                    if offset:
                        time.sleep(pause / 1000.0)
                    self.wfile.write(body[offset:offset + max(size, 1)])
                    self.wfile.flush()
            else:
                self.wfile.write(body)
                self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            self.close_connection = True
            return
        if "cut" in fault:
            self.close_connection = True
            # No orderly TLS close: the client sees the connection drop.
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A client that gives up (or rejects the certificate) is no fault of
        # the server; note it on standard error, which the test keeps.
        print("request from %s failed: %s" % (client_address, sys.exc_info()[1]),
              file=sys.stderr, flush=True)


def listener(mirror, scheme, context=None):
    handler = type("Handler_" + scheme, (Handler,), {"mirror": mirror, "scheme": scheme})
    server = Server(("127.0.0.1", 0), handler)
    if context is not None:
        server.socket = context.wrap_socket(server.socket, server_side=True,
                                            do_handshake_on_connect=False)
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--faults", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    mirror = Mirror(args.root, args.faults, args.log)
    servers = [("http", listener(mirror, "http"))]
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        servers.append(("https", listener(mirror, "https", context)))
    for scheme, server in servers:
        print("%s %d" % (scheme, server.server_address[1]))
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ready", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Event().wait()


if __name__ == "__main__":
    main()
