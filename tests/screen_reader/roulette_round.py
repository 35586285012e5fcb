#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One roulette spin played the way a screen reader user plays it: through AT-SPI alone
(atspi_play.py). A white chip is picked and placed as a straight bet on the number the layout
is on, then Spin; the number announced must win exactly when it is that number, and the bankroll
the table then shows must agree with what the announcement says it pays. Exits 1 with the reason
on failure."""

import re
import sys

from atspi_play import Failure, check_bankroll, pyatspi, run

RESULT = re.compile(r"^(\d+|00), (?:not a Winner\.|a Winner! You Win (\d+) Dollars!)$")
PLACE = re.compile(r"^Straight (\d+|00), ")
WAGER = 10
STRAIGHT_RETURN = 36  # the stake back with 35 to 1


def play(table, args):
    table.heard.alerts.clear()
    before = table.bankroll()
    table.pick_chip(WAGER)
    # The layout is one control, named by the bet place it is on: a straight number at first.
    layout = table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "", pattern=PLACE)
    number = PLACE.match(layout.name).group(1)
    table.press(layout)
    table.wait_for(f"Straight {number} holding the wager",
                   lambda: layout.name == f"Straight {number}, {WAGER} dollars on it")
    table.wait_bankroll(before - WAGER, "the wager paid")
    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Spin"))
    table.wait_for("the spin's number announced",
                   lambda: [a for a in table.heard.alerts if RESULT.match(a)], 60,
                   lambda: f"alerts heard: {table.heard.alerts}")
    table.wait_for("the layout cleared once the spin is settled",
                   lambda: layout.name.endswith(", no bet"), 30, lambda: layout.name)
    results = [a for a in table.heard.alerts if RESULT.match(a)]
    if len(results) != 1:
        raise Failure(f"expected one result announced, heard {results}")
    m = RESULT.match(results[0])
    won = int(m.group(2) or 0)
    if (m.group(1) == number) != (won > 0):
        raise Failure(f"{results[0]!r} announced for a straight bet on {number}")
    if won and won != WAGER * STRAIGHT_RETURN:
        raise Failure(f"{results[0]!r}: a straight bet of {WAGER} returns "
                      f"{WAGER * STRAIGHT_RETURN}")
    after = check_bankroll(table, results[0], before, before - WAGER + won)
    return [f"straight {number}: {results[0]!r} announced, bankroll {before} -> {after}"]


if __name__ == "__main__":
    sys.exit(run("Roulette", __doc__.splitlines()[0], play))
