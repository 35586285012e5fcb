#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Three pulls of the slot machine played the way a screen reader user plays them: through AT-SPI
alone (atspi_play.py). Each pull is a white chip picked and dropped into the coin slot, then Pull;
each must be announced, a win with what it pays or a loss as "No win.", and the bankroll the
machine then shows must agree with it. Exits 1 with the reason on failure."""

import re
import sys

from atspi_play import Failure, check_bankroll, pyatspi, run

WIN = re.compile(r"^.+ You Win (\d+) Dollars!$")
LOSS = "No win."
WAGER = 10
AREA = "Coin slot wager"


def result_of(alert):
    """What the pull paid by its announcement (0 for a loss), or None for another alert."""
    if alert == LOSS:
        return 0
    m = WIN.match(alert)
    return int(m.group(1)) if m else None


def pull(table, n):
    table.heard.alerts.clear()
    before = table.bankroll()
    table.pick_chip(WAGER)
    area = table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, AREA, prefix=True)
    table.press(area)
    table.wait_for(f"the coin slot holding {WAGER} dollars",
                   lambda: area.name == f"{AREA}, {WAGER} dollars")
    table.wait_bankroll(before - WAGER, "the wager paid")
    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Pull"))
    results = table.wait_for(
        "the pull's result announced",
        lambda: [a for a in table.heard.alerts if result_of(a) is not None], 30,
        lambda: f"alerts heard: {table.heard.alerts}")
    # Settled once the coin slot is empty again; the win is paid before that.
    table.wait_for("the coin slot empty once the pull is settled",
                   lambda: area.name == f"{AREA}, no wager", 30)
    results = [a for a in table.heard.alerts if result_of(a) is not None]
    if len(results) != 1:
        raise Failure(f"pull {n}: expected one result announced, heard {results}")
    after = check_bankroll(table, results[0], before, before - WAGER + result_of(results[0]))
    return f"pull {n}: {results[0]!r} announced, bankroll {before} -> {after}"


def play(table, args):
    return [pull(table, n + 1) for n in range(args.pulls)]


def arguments(parser):
    parser.add_argument("--pulls", type=int, default=3, help="pulls to play")


if __name__ == "__main__":
    sys.exit(run("Slots", __doc__.splitlines()[0], play, arguments))
