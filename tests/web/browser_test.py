#!/usr/bin/env python3
"""The browser build, played in headless Chromium: the page plays the recorded win of the first
easy level (the script in its address, 1/60 s per frame), shows the level, stores the progress
on the browser's storage and still has it after a reload.

    python3 tests/web/browser_test.py [build/web]

Writes the screenshot to build/web-test/level.png. Exit code 0 when every check passed.
"""
import json
import os
import sys
import threading
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True

import browser  # noqa: E402
import png_check  # noqa: E402
import serve  # noqa: E402

REPLAY = os.path.join(ROOT, "tests", "replays", "EasyModelv1.json")
SPEED = 8  # game frames per browser frame: the run stays 1/60 s per frame, only sooner over
TIMEOUT = 120
# The page's title once a script has ended ("Emberfrost: win after 1234 frames", ...).
ENDED = "document.title.startsWith('Emberfrost: ') ? document.title : ''"
# Times every frame callback the browser runs (the game's frames among them), in ms.
TIME_CALLBACKS = """(function () {
  window.callbackMs = [];
  var request = window.requestAnimationFrame;
  window.requestAnimationFrame = function (callback) {
    return request.call(window, function (t) {
      var start = performance.now();
      try { callback(t); } finally { callbackMs.push(performance.now() - start); }
    });
  };
})();"""
# A browser frame that plays SPEED game frames takes about a millisecond for each here; one
# that waits out a frame cap's 16 ms for each (a sleep blocks the whole page) is far above this.
MAX_MS_PER_GAME_FRAME = 8


def address(port, script):
    text = json.dumps(script, separators=(",", ":"))
    return f"http://127.0.0.1:{port}/index.html?speed={SPEED}&script={urllib.parse.quote(text)}"


def prefs_reported(console):
    """The preferences the page reported when its script ended."""
    for line in reversed(console):
        if line.startswith("emberfrost: prefs "):
            return json.loads(line[len("emberfrost: prefs "):])
    return None


def characters_x(page):
    """The world x of the two characters, from the page's state dump."""
    state = json.loads(page.evaluate("Module.ccall('emberfrost_state', 'string', [], [])"))
    return {o["tag"]: o["position"][0] for o in state["objects"] if o["tag"] in ("Player", "PlayerIce")}


def moved(page, act, seconds=0.3):
    """How far the character with the controls walks while `act(down)` holds an input."""
    before = characters_x(page)
    act(True)
    page.pump(seconds)
    act(False)
    page.pump(0.1)
    after = characters_x(page)
    return max((after[tag] - before[tag] for tag in before), key=abs)


def check_input(page, check):
    """Real browser input, through SDL and the engine: a key, a mouse press and a finger on the
    walk buttons each walk the character with the controls."""
    def key(down):
        page.call("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", key="ArrowRight",
                  code="ArrowRight", windowsVirtualKeyCode=39, nativeVirtualKeyCode=39)

    def button(name):
        point = json.loads(page.evaluate(f"Module.ccall('emberfrost_page_point', 'string', ['string'], ['{name}'])"))
        if not point:
            raise browser.BrowserError(f"no interface element {name} on the page")
        return point

    left, right = button("btnA"), button("btnD")

    def mouse(down):
        page.call("Input.dispatchMouseEvent", type="mousePressed" if down else "mouseReleased",
                  x=left[0], y=left[1], button="left", clickCount=1)

    def finger(down):
        page.call("Input.dispatchTouchEvent", type="touchStart" if down else "touchEnd",
                  touchPoints=[{"x": right[0], "y": right[1]}] if down else [])

    audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    check(page.evaluate(audio) == "suspended", "the sound waits for the player")
    check(moved(page, key) > 0.05, "the right arrow key walks right")
    check(page.wait_for(f"({audio}) === 'running'", 5), "the first key starts the sound")
    page.evaluate("Module.SDL2.audioContext.suspend()")  # as a phone does on a call
    page.wait_for(f"({audio}) === 'suspended'", 5)
    key(True)
    key(False)
    check(page.wait_for(f"({audio}) === 'running'", 5), "a key brings back sound the browser suspended")
    check(moved(page, mouse) < -0.05, "a mouse press on the left button walks left")
    check(moved(page, finger) > 0.05, "a finger on the right button walks right")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "web")
    out = os.path.join(ROOT, "build", "web-test")
    os.makedirs(out, exist_ok=True)
    with open(REPLAY, encoding="utf-8") as f:
        replay = json.load(f)
    server = serve.start(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    failures, passed = [], []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        (passed if ok else failures).append(what)

    try:
        # 16:10, so that the 16:9 game sits between bars and the page's coordinates are not the game's.
        with browser.Browser(width=1024, height=640) as page:
            page.call("Page.addScriptToEvaluateOnNewDocument", source=TIME_CALLBACKS)
            page.open(address(port, replay))
            title = page.wait_for(ENDED, TIMEOUT)
            check(title.startswith("Emberfrost: win after "), f"the recorded win plays in the page ({title})")
            # The browser runs everything else on the page between frames: the game's frame
            # must hand it back at once, never sleeping until the next one is due.
            callbacks = sorted(page.evaluate("callbackMs"))
            median = callbacks[len(callbacks) // 2] if callbacks else float("inf")
            check(median < SPEED * MAX_MS_PER_GAME_FRAME,
                  f"the game's frames never block the page (median {median:.1f} ms for {SPEED} frames)")
            shot = page.screenshot()
            with open(os.path.join(out, "level.png"), "wb") as f:
                f.write(shot)
            check(png_check.drawn(shot), "the screenshot shows a drawn level, not a blank page")
            won = prefs_reported(page.console) or {}
            check("saveScenceEasy" in won, f"the win is saved ({won})")
            # Let the write-back to the browser's storage finish, as a player's page would.
            page.wait_for("!emberfrostStorage.running", 30)

            page.console.clear()
            page.open(address(port, {"frames": 2})) # no scene: the game's first one
            title = page.wait_for(ENDED, TIMEOUT)
            kept = prefs_reported(page.console) or {}
            check(kept.get("saveScenceEasy") == won.get("saveScenceEasy") and "saveScenceEasy" in kept,
                  f"the won level is still saved after a reload ({kept})")
            check(any(line.startswith("I scene loaded: ") for line in page.console),
                  "a script without a scene plays in the game's first scene")
            errors = [line for line in page.console if line.startswith("E ")]
            check(not errors, f"no errors in the log ({errors[:3]})")
            # The game opens on its menu: the input is tried in a level.
            page.open(address(port, {"scene": replay["scene"], "frames": 2}))
            page.wait_for(ENDED, TIMEOUT)
            check_input(page, check)

            # Saves while a write-back runs: one more write-back follows it (however many saves
            # came), and the stored copy ends with the last. The real write-back runs; the page
            # only counts the calls.
            page.evaluate("window.writeBacks = 0; var realSync = FS.syncfs;"
                          "FS.syncfs = function (populate, done) { if (!populate) writeBacks++;"
                          " return realSync.call(FS, populate, done); };"
                          "FS.writeFile('/data/probe', 'first'); emberfrostStorage.sync();"
                          "FS.writeFile('/data/probe', 'second'); emberfrostStorage.sync();"
                          "FS.writeFile('/data/probe', 'third'); emberfrostStorage.sync();")
            page.wait_for("!emberfrostStorage.running", 30)
            write_backs = page.evaluate("writeBacks")
            check(write_backs == 2, f"saves during a write-back are written back once after it ({write_backs})")
            page.open(address(port, {"scene": "no such scene"}))
            title = page.wait_for(ENDED, TIMEOUT)
            check(title == "Emberfrost: script failed: unknown or broken scene 'no such scene'",
                  f"a script that cannot run says so ({title})")
            stored = page.evaluate("FS.readFile('/data/probe', {encoding: 'utf8'})")
            check(stored == "third", f"the last save is the one stored ({stored})")
    except browser.BrowserError as e:
        check(False, f"the page ran: {e}")
    finally:
        server.shutdown()
    print(f"{len(passed)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
