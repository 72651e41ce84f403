#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 only (never on other interfaces).

    python3 tools/web/serve.py [FOLDER] [--port N]   (default build/web, port 8080; 0 picks a free one)

Prints "serving http://127.0.0.1:PORT/" once it listens.
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream", ".js": "text/javascript",
         ".svg": "image/svg+xml", ".ttf": "font/ttf"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # A rebuilt game must never be mixed with a cached part of the previous one.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def start(folder, port=0):
    """A server for `folder` on 127.0.0.1 (port 0: a free one). Call serve_forever() or use a thread."""
    handler = functools.partial(Handler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="build/web")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"{args.folder} holds no page: build it with tools/web/build.sh")
    server = start(args.folder, args.port)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
