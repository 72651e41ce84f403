#!/usr/bin/env python3
"""Writes a level's recorded win from a plan of moves, checked against the real game.

A plan says what the player does in the order of play ("walk right until the ice character is
past x = 12, jump, swap, ...") and leaves the frame numbers to the game: every step that waits for
something runs the game headless from the start with the moves so far and reads its trace
(`--trace`), so the script it writes is exact for the game as it is. A plan that stops working
fails with the state of both characters at the step that went wrong.

    from replay_plan import Plan
    p = Plan("EasyModelv2")
    p.hold("btnD").until(lambda s: s.x("ice") > 14.5, "ice past the snow")
    p.tap("btnW")                  # jump while still walking
    p.let_go("btnD")
    p.swap()
    p.hold("btnD").until(lambda s: s.in_door("fire"), "fire at its door").let_go("btnD")
    p.finish()                     # runs to the win and writes tests/replays/EasyModelv2.json

A level module may keep its plan as `win(plan)` (and name in TRACE the objects beyond the two
characters that its plan watches); `python3 tools/levels/replay_plan.py EasyModelv4 ...` re-plans
the named levels from theirs.

Frames and events are the headless script's (docs/headless.md). Run from anywhere; the game is
build/test/emberfrost (or $EMBERFROST_BIN).
"""

import hashlib
import json
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
REPLAYS = os.path.join(ROOT, "tests", "replays")

# Long enough to count as held: the characters jump and the swap toggles on a Held frame.
TAP_FRAMES = 8


def game_binary():
    for candidate in (os.environ.get("EMBERFROST_BIN"), os.path.join(ROOT, "build", "test", "emberfrost"),
                      os.path.join(ROOT, "build", "release", "emberfrost")):
        if candidate and os.path.exists(candidate):
            return candidate
    raise SystemExit("no game binary: build it (tools/test.sh) or set EMBERFROST_BIN")


class Frame:
    """One traced frame: the characters (and any other traced object) and the class-wide state."""

    def __init__(self, line):
        self.frame = line["frame"]
        self.objects = line["objects"]
        self.state = line["state"]

    def _object(self, name):
        o = self.objects.get(name)
        if o is None:
            raise KeyError("'%s' is not traced or not in the scene" % name)
        return o

    def x(self, name):
        return self._object(name)["position"][0]

    def y(self, name):
        return self._object(name)["position"][1]

    def active(self, name):
        return self._object(name)["active"]

    def parent(self, name):
        return self._object(name)["parent"]

    def field(self, name, component, field):
        return self._object(name)["fields"].get(component, {}).get(field)

    def ground(self, name):
        fields = self._object(name)["fields"]
        for component in ("FireController", "IceController", "moveTestObj"):
            if component in fields:
                return fields[component].get("ground", fields[component].get("isGround"))
        return None

    def in_door(self, name):
        """The door of this character is open (it stands in it with its colours done)."""
        flag = "OpenDoor.openFire" if name == "fire" else "openDoorIce.openIce"
        return bool(self.state.get(flag))

    def won(self):
        return bool(self.state.get("InputManager.win"))

    def describe(self):
        parts = ["frame %d" % self.frame]
        for name, o in sorted(self.objects.items()):
            if o is None:
                parts.append("%s: missing" % name)
                continue
            g = self.ground(name)
            parts.append("%s at (%.2f, %.2f)%s%s, on %s" % (
                name, o["position"][0], o["position"][1], "" if o["active"] else " inactive",
                "" if g is None else (" grounded" if g else " airborne"), o["parent"]))
        doors = [k for k in ("OpenDoor.openFire", "openDoorIce.openIce") if self.state.get(k)]
        parts.append("open doors: %s" % (", ".join(doors) or "none"))
        if "KCtext.textKC" in self.state and self.state["KCtext.textKC"]:
            k = self.state["KCtext.textKC"]
            parts.append("diamonds left: blue %s red %s white %s" % (k.get("kcBl"), k.get("kcRe"), k.get("kcWh")))
        return "; ".join(parts)


class PlanFailed(Exception):
    pass


class Plan:
    def __init__(self, scene, trace=("fire", "ice"), name=None):
        self.scene = scene
        self.name = name or scene
        self.trace_objects = list(trace)
        self.events = []
        self.frame = 0
        self.held = set()
        self._cache = {}

    # --- moves, at the current frame ---

    def press(self, target):
        self.events.append({"frame": self.frame, "press": target})
        self.held.add(target)
        return self

    def release(self, target):
        self.events.append({"frame": self.frame, "release": target})
        self.held.discard(target)
        return self

    hold = press
    let_go = release

    def key_down(self, key):
        self.events.append({"frame": self.frame, "key_down": key})
        return self

    def key_up(self, key):
        self.events.append({"frame": self.frame, "key_up": key})
        return self

    def wait(self, frames):
        self.frame += frames
        return self

    def tap(self, target, frames=TAP_FRAMES):
        """Press for a few frames (a jump, a swap); time moves on by that much."""
        self.press(target).wait(frames).release(target)
        return self

    def swap(self):
        return self.tap("btnSwap")

    def jump(self):
        return self.tap("btnW")

    def walk(self, who, to_x, jumps=(), what=None, keys=False):
        """Walks the steered character `who` to x = to_x and stops, jumping as it passes each x of
        `jumps`; with `keys`, by the arrow keys (a jump is a one-frame tap of Up) instead of the
        on-screen buttons."""
        right = to_x > self.state().x(who)
        past = (lambda s, x: s.x(who) >= x) if right else (lambda s, x: s.x(who) <= x)
        side = ("Right" if right else "Left") if keys else ("btnD" if right else "btnA")
        (self.key_down if keys else self.press)(side)
        for x in jumps:
            self.until(lambda s, x=x: past(s, x), "%s past x = %g" % (who, x))
            if keys:
                self.key_down("Up").key_up("Up")
            else:
                self.jump()
        self.until(lambda s: past(s, to_x), what or "%s at x = %g" % (who, to_x))
        (self.key_up if keys else self.release)(side)
        return self

    # --- waiting on the game ---

    def until(self, condition, what="the condition", limit=1200):
        """Moves the current frame to the first frame after which `condition(Frame)` holds."""
        lines = self.simulate(self.frame + limit)
        for line in lines[self.frame:]:
            f = Frame(line)
            if condition(f):
                self.frame = f.frame + 1
                return self
        raise PlanFailed("%s: %s not reached by frame %d; %s" % (
            self.name, what, self.frame + limit, Frame(lines[-1]).describe() if lines else "no frames"))

    def settle(self, who=("fire", "ice"), what="standing still", limit=600):
        """Waits until the named characters are on the ground."""
        return self.until(lambda s: all(s.ground(n) for n in who), what, limit)

    def state(self):
        """The state after the frame before the current one (what the next move starts from)."""
        lines = self.simulate(max(self.frame, 1))
        return Frame(lines[min(self.frame, len(lines)) - 1])

    # --- running the game ---

    def script(self, frames, stop_when=None):
        s = {"scene": self.scene, "frames": frames,
             "events": sorted(self.events, key=lambda e: e["frame"])}
        if stop_when:
            s["stop_when"] = stop_when
        return s

    def simulate(self, frames, stop_when=None):
        script = self.script(frames, stop_when)
        key = hashlib.sha1(json.dumps(script, sort_keys=True).encode()).hexdigest()
        if key in self._cache:
            return self._cache[key]
        with tempfile.TemporaryDirectory() as tmp:
            script_file = os.path.join(tmp, "script.json")
            trace_file = os.path.join(tmp, "trace.jsonl")
            with open(script_file, "w") as f:
                json.dump(script, f)
            run = subprocess.run([game_binary(), "--headless", "--script", script_file, "--data-dir",
                                  os.path.join(tmp, "data"), "--trace", trace_file, "--trace-objects",
                                  ",".join(self.trace_objects)], capture_output=True, text=True)
            if run.returncode not in (0, 3):
                raise PlanFailed("%s: the game refused the script: %s" % (self.name, run.stderr.strip()))
            with open(trace_file) as f:
                lines = [json.loads(line) for line in f]
        self._cache[key] = lines
        return lines

    def finish(self, limit=1800, out=None):
        """Runs on to the win and writes the script with its exact frame count."""
        for target in sorted(self.held):
            self.release(target)
        lines = self.simulate(self.frame + limit, stop_when="win")
        won = [Frame(line) for line in lines if Frame(line).won()]
        if not won:
            raise PlanFailed("%s: no win by frame %d; %s" % (self.name, self.frame + limit, Frame(lines[-1]).describe()))
        frames = won[0].frame + 1
        script = self.script(frames, stop_when="win")
        path = out or os.path.join(REPLAYS, self.name + ".json")
        with open(path, "w") as f:
            f.write(format_script(script))
        return frames


def format_script(script):
    """The house style of tests/replays: one event per line."""
    head = {k: v for k, v in script.items() if k != "events"}
    lines = ["{"] + ['  "%s": %s,' % (k, json.dumps(v)) for k, v in head.items()]
    lines.append('  "events": [')
    events = [json.dumps(e) for e in script["events"]]
    lines += ["    " + e + ("," if i < len(events) - 1 else "") for i, e in enumerate(events)]
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def replan(names):
    """Re-plans the named levels (every level with a plan when none is named) from the `win(plan)`
    of their modules (see make_levels.py)."""
    import make_levels
    found = {e.name: e for e in make_levels.levels()}
    for name in names or [n for n, e in found.items() if hasattr(e.module, "win")]:
        entry = found.get(name)
        if entry is None or not hasattr(entry.module, "win"):
            raise SystemExit("%s: no level module with a win(plan)" % name)
        plan = Plan(name, trace=("fire", "ice") + tuple(getattr(entry.module, "TRACE", ())))
        entry.module.win(plan)
        frames = plan.finish()
        print("%s: won in %d frames (%.1f s)" % (name, frames, frames / 60.0))


if __name__ == "__main__":
    import sys
    try:
        replan(sys.argv[1:])
    except PlanFailed as e:
        raise SystemExit(str(e))
