#!/usr/bin/env python3
"""The browser build's start-up: from the page's load to the game's first frame in headless
Chromium (the page's own clock, so the browser's start is left out), and the bytes a web server
sends for it, compressed with gzip as servers do. Goals: first frame within 1.5 s, at most 2 MB.

    python3 bench/web-startup.py [build/web]     (build first: bash tools/web/build.sh)
"""
import gzip
import os
import re
import statistics
import sys
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
sys.dont_write_bytecode = True

import browser  # noqa: E402
import serve  # noqa: E402

RUNS = 5
GOAL_MS = 1500
GOAL_BYTES = 2 * 1000 * 1000
# Everything the page fetches before its first frame.
FILES = ["index.html", "page.css", "page.js", "title.svg", "Comfortaa-Bold.ttf",
         "emberfrost.js", "emberfrost.wasm", "emberfrost.data"]


def first_frame_ms(port):
    """Milliseconds from navigation to the first frame, in a fresh browser (nothing cached)."""
    with browser.Browser() as page:
        page.open(f"http://127.0.0.1:{port}/index.html")
        page.wait_for("document.getElementById('loading') === null || "
                      "document.getElementById('loading').classList.contains('gone')", 60)
        page.pump(0.2)
        for line in page.console:
            m = re.match(r"emberfrost: first frame after (\d+) ms", line)
            if m:
                return int(m.group(1))
    raise browser.BrowserError("the page never reported its first frame")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "web")
    print(f"{'file':<22}{'bytes':>12}{'gzip':>12}")
    total = 0
    for name in FILES:
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        sent = len(gzip.compress(data, compresslevel=6))
        total += sent
        print(f"{name:<22}{len(data):>12}{sent:>12}")
    print(f"{'sent in all':<22}{'':>12}{total:>12}  (goal at most {GOAL_BYTES}: {'met' if total <= GOAL_BYTES else 'MISSED'})")

    server = serve.start(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        times = [first_frame_ms(server.server_address[1]) for _ in range(RUNS)]
    finally:
        server.shutdown()
    best, median = min(times), statistics.median(times)
    print(f"first frame: best {best} ms, median {median:.0f} ms of {RUNS} loads "
          f"(goal within {GOAL_MS} ms: {'met' if median <= GOAL_MS else 'MISSED'})")


if __name__ == "__main__":
    main()
