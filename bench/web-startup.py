#!/usr/bin/env python3
"""The browser build's start-up: from the page's load to the game's first frame in headless
Chromium (the page's own clock), and the bytes a web server sends for it, compressed with gzip
as servers do. Goals: first frame within 1.5 s, at most 2 MB.

The goal is timed as a player meets it, in a browser that is already running: each load is a
fresh browser (nothing cached) left to start for a moment before the page is opened. A browser
opened straight onto the page is timed too and reported beside it: its GPU process is then still
starting, and the page's first WebGL context waits for it.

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
SETTLE_S = 2.0  # a running browser: long enough for its GPU process to have started
# Everything the page fetches before its first frame.
FILES = ["index.html", "page.css", "page.js", "title.svg", "Comfortaa-Bold.ttf",
         "emberfrost.js", "emberfrost.wasm", "emberfrost.data"]
# What the page logs on the way (ms from navigation, or how long a step took).
STAGES = {"program ready": r"emberfrost: program ready after (\d+) ms",
          "WebGL context": r"emberfrost: WebGL context in (\d+) ms",
          "first frame": r"emberfrost: first frame after (\d+) ms"}


def load(port, settle):
    """The page's stages of one load in a fresh browser (nothing cached), in ms."""
    with browser.Browser() as page:
        page.pump(settle)
        page.open(f"http://127.0.0.1:{port}/index.html")
        page.wait_for("document.getElementById('loading') === null || "
                      "document.getElementById('loading').classList.contains('gone')", 60)
        page.pump(0.2)
        stages = {}
        for line in page.console:
            for name, pattern in STAGES.items():
                m = re.match(pattern, line)
                if m:
                    stages.setdefault(name, int(m.group(1)))
    if "first frame" not in stages:
        raise browser.BrowserError("the page never reported its first frame")
    return stages


def report(label, loads):
    medians = {name: statistics.median(l[name] for l in loads) for name in STAGES if all(name in l for l in loads)}
    frames = sorted(l["first frame"] for l in loads)
    stages = ", ".join(f"{name} {medians[name]:.0f} ms" for name in STAGES if name in medians and name != "first frame")
    return (f"first frame, {label}: median {medians['first frame']:.0f} ms of {len(loads)} loads "
            f"(best {frames[0]}, worst {frames[-1]}; {stages})")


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
    port = server.server_address[1]
    try:
        running = [load(port, SETTLE_S) for _ in range(RUNS)]
        started = [load(port, 0.0) for _ in range(RUNS)]
    finally:
        server.shutdown()
    median = statistics.median(l["first frame"] for l in running)
    print(report("browser running", running) +
          f"  (goal within {GOAL_MS} ms: {'met' if median <= GOAL_MS else 'MISSED'})")
    print(report("browser just started", started) + "  (reported)")


if __name__ == "__main__":
    main()
