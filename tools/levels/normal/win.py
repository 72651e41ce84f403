"""Moves that the normal levels' win plans share (each module's `win(plan)` uses them);
`python3 tools/levels/replay_plan.py lv01` re-plans a level from its plan."""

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
