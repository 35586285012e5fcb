#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One blackjack round played the way a screen reader user plays it: through AT-SPI alone
(atspi_play.py). A chip is picked and placed on hand one's wager area, then Deal; the hand is
split when its cards allow it (each hand then stands), else it takes a card and stands. Every
hand's result must be announced, and the bankroll the table then shows must agree with them.
Exits 1 with the reason on failure."""

import math
import re
import sys
import time
from fractions import Fraction

from atspi_play import (CHIPS, Failure, GLib, find, find_all, log, pump, pyatspi, run,
                        usable)

# What the table says when a hand settles, and what its wager brings back, in wagers.
RESULTS = {
    "Loses": Fraction(0),
    ", You Busted!": Fraction(0),
    "Push": Fraction(1),
    "Wins!": Fraction(2),
    "Wins with 21!": Fraction(5, 2),
}
RESULT = re.compile(r"^Hand ([12])(?: (Loses|Push|Wins!|Wins with 21!)|(, You Busted!))$")
GROUP = re.compile(r"^(Dealer|Hand one|Hand two)(?:, (.+))?$")
AREA = "Hand one wager"


def results_heard(table):
    """Each hand's result as announced: {hand: (the announcement, its return in wagers)}."""
    heard = {}
    for a in table.heard.alerts:
        m = RESULT.match(a)
        if m:
            heard.setdefault(int(m.group(1)), []).append((a, RESULTS[m.group(2) or m.group(3)]))
    return heard


def groups(table):
    """The owners' groups of cards: their names and the cards in each."""
    return {g.name: [c.name for c in g if c is not None]
            for g in find_all(table.frame, pyatspi.ROLE_PANEL, GROUP)}


def cards_of(table, owner):
    for name, cards in groups(table).items():
        if GROUP.match(name).group(1) == owner:
            return cards
    return []


def play_round(table, dollars, exact):
    """exact: the bankroll to the cent, which the table names in whole dollars."""
    table.heard.alerts.clear()
    before = table.bankroll()
    if exact is None:
        exact = Fraction(before)
    if before != math.floor(exact):
        raise Failure(f"the bankroll reads {before} before the round, not {math.floor(exact)}")
    table.pick_chip(dollars)
    area = table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, AREA, prefix=True)
    table.press(area)
    table.wait_for(f"the wager area showing {dollars} dollars",
                   lambda: area.name == f"{AREA}, {dollars} dollars", 10, lambda: area.name)
    exact -= dollars
    table.wait_bankroll(math.floor(exact), "the wager paid")

    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Deal"))
    bet = table.find(pyatspi.ROLE_PUSH_BUTTON, "Bet")
    hands = 1
    split = hit = False
    stood = 0
    deadline = time.monotonic() + 60

    def usable_button(name):
        return find(table.frame, pyatspi.ROLE_PUSH_BUTTON, name, only_usable=True)

    while True:
        pump()
        try:
            no = table.dialog_button("No")
            heard = results_heard(table)
            if no is not None:
                # Insurance declined, once: a button's press is an animated click that a second
                # press restarts.
                table.press(no)
                table.wait_for("the insurance question gone once answered",
                               lambda: table.dialog_button("No") is None, 5)
            elif usable(bet) and len(heard) == hands:
                break
            elif not split and not hit and stood == 0 and usable_button("Split"):
                log(f"a pair: {cards_of(table, 'Hand one')}")
                table.press(usable_button("Split"))
                split = True
                hands = 2
                table.wait_for("hand two's cards once split",
                               lambda: len(cards_of(table, "Hand two")) >= 1, 10,
                               lambda: f"the groups: {groups(table)}")
            elif not split and not hit and usable_button("Hit"):
                held = len(cards_of(table, "Hand one"))
                table.press(usable_button("Hit"))
                hit = True
                table.wait_for("hand one's third card",
                               lambda: len(cards_of(table, "Hand one")) > held, 10,
                               lambda: f"the groups: {groups(table)}")
            elif stood < hands and (hit or split or stood) and usable_button("Stand"):
                playing = table.frame.name
                table.press(usable_button("Stand"))
                stood += 1
                # Hand two's turn renames the window; otherwise Stand goes with the round.
                table.wait_for("the stand taken",
                               lambda: table.frame.name != playing or
                               not usable_button("Stand") or len(results_heard(table)), 10)
        except GLib.GError:
            pass  # a window closed while it was looked at
        if table.ended():
            raise Failure("the program ended during the round")
        if time.monotonic() > deadline:
            raise Failure("the round did not settle (the Bet button back and each hand's result "
                          f"announced) within 60 s; alerts heard: {table.heard.alerts}")
        time.sleep(0.05)

    heard = results_heard(table)
    for hand, said in heard.items():
        if len(said) != 1:
            raise Failure(f"expected one result for hand {hand}, heard {said}")
    if split:
        exact -= dollars  # hand two's wager, paid when the hand was split
    for [(_, back)] in heard.values():
        exact += dollars * back
    after = table.bankroll()
    announced = [said for [(said, _)] in heard.values()]
    log(f"{announced} announced, bankroll {before} -> {after}")
    if after != math.floor(exact):
        raise Failure(f"announced {announced} on {hands} hand(s) of {dollars} dollars from "
                      f"{before}: the bankroll should read {math.floor(exact)}, it reads {after}")
    if area.name != f"{AREA}, no wager":
        raise Failure(f"after the round the wager area reads {area.name!r}")
    play = "split" if split else "hit and stand" if hit else "dealt"
    return f"{play}: {announced} announced, bankroll {before} -> {after}", exact


def play(table, args):
    report = []
    exact = None
    for _ in range(args.rounds):
        line, exact = play_round(table, args.wager, exact)
        report.append(line)
    return report


def arguments(parser):
    parser.add_argument("--wager", type=int, default=10, choices=sorted(CHIPS),
                        help="dollars to wager: one chip")
    parser.add_argument("--rounds", type=int, default=1, help="rounds to play, one after another")


if __name__ == "__main__":
    sys.exit(run("BlackJack", __doc__.splitlines()[0], play, arguments))
