#!/usr/bin/env python3
"""Re-plans the recorded wins of the levels named (or of every level whose module has a plan):
each level module may have `win(plan)`, the moves of its win in the order of play
(replay_plan.Plan), and TRACE, what else its plan reads besides the characters; this runs it against the game and writes tests/replays/<name>.json.

    python3 tools/levels/replan.py EasyModelv13 EasyModelv14
"""

import sys

from make_levels import levels
from replay_plan import Plan


def main(names):
    chosen = [e for e in levels() if hasattr(e.module, "win") and (not names or e.name in names)]
    missing = set(names) - {e.name for e in chosen}
    if missing:
        raise SystemExit("no level with a plan: " + ", ".join(sorted(missing)))
    for e in chosen:
        plan = Plan(e.name, trace=("fire", "ice") + tuple(getattr(e.module, "TRACE", ())))
        e.module.win(plan)
        print("%s: won in %d frames" % (e.name, plan.finish()))


if __name__ == "__main__":
    main(sys.argv[1:])
