#!/usr/bin/env python3
"""Plans the recorded wins of the normal levels: each level module's `win(plan)` says what the
player does, in the order of play, and this runs it against the game and writes
tests/replays/<name>.json (see replay_plan.py).

    python3 tools/levels/normal/win.py lv01 lv02
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from replay_plan import Plan  # noqa: E402

DIRECTION = {1: "btnD", -1: "btnA"}


def walk_to(p, who, x, what=None):
    """Walks `who` (in control) to x and stops there."""
    s = p.state()
    step = 1 if x > s.x(who) else -1
    key = DIRECTION[step]
    p.hold(key).until(lambda f: (f.x(who) - x) * step >= 0, what or "%s at x %.2f" % (who, x))
    return p.let_go(key)


def hold_until(p, key, condition, what):
    return p.hold(key).until(condition, what).let_go(key)


def jump_at(p, who, x, what=None):
    """Keeps walking the way `who` is going and jumps on passing x."""
    step = 1 if "btnD" in p.held else -1
    p.until(lambda f: (f.x(who) - x) * step >= 0, what or "%s at the take-off, x %.2f" % (who, x))
    return p.jump()


def module(name):
    path = os.path.join(HERE, "lv_%s.py" % name[2:])
    spec = importlib.util.spec_from_file_location("lv_" + name[2:], path)
    m = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(m)
    return m


def plan(name):
    m = module(name)
    p = Plan(name, trace=("fire", "ice") + tuple(getattr(m, "TRACE", ())))
    m.win(p)
    frames = p.finish()
    print("%s: won in %d frames (%.1f s)" % (name, frames, frames / 60.0))


if __name__ == "__main__":
    for level_name in sys.argv[1:]:
        plan(level_name)
