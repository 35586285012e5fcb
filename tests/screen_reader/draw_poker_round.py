#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One hand of draw poker played the way a screen reader user plays it: through AT-SPI alone
(atspi_play.py). A chip is picked and placed on the wager area, then Deal; the cards that pair
are held (else the first), by pressing them in their card places, then Draw. The hand announced
must be the one the five card places then hold, and the bankroll the machine shows must agree
with what it pays. Exits 1 with the reason on failure."""

import re
import sys
from collections import Counter

from atspi_play import Failure, check_bankroll, find_all, log, pyatspi, run

PLACE = re.compile(r"^Card place ([1-5])$")
CARD = re.compile(r"^(Ace|[2-9]|10|Jack|Queen|King) of (Clubs|Diamonds|Hearts|Spades), "
                  r"(held|to be drawn)$")
WIN = re.compile(r"^(.+) You Win (\d+) Dollars!$")
LOSS = "Not a Winning Hand"
RANKS = ["Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"]
WAGER = 10
AREA = "Wager"


def places(table):
    """The card in each of the five places, by place: its interface and what its name says."""
    found = {}
    for group in find_all(table.frame, pyatspi.ROLE_PANEL, PLACE):
        cards = [c for c in group if c is not None]
        if len(cards) != 1:
            raise Failure(f"{group.name!r} holds {[c.name for c in cards]}, not one card")
        m = CARD.match(cards[0].name)
        if m:
            found[int(PLACE.match(group.name).group(1))] = (cards[0], m.group(1), m.group(2),
                                                             m.group(3) == "held")
    return found


def hand_name(cards):
    """What the machine calls five cards (rank, suit), as it announces them."""
    ranks = sorted(RANKS.index(r) + 1 for r, _ in cards)
    counts = Counter(ranks)
    flush = len({s for _, s in cards}) == 1
    royal = ranks == [1, 10, 11, 12, 13]
    straight = len(counts) == 5 and (ranks[4] - ranks[0] == 4 or royal)
    by_count = sorted(counts.items(), key=lambda rc: (-rc[1], -rc[0]))
    top_rank, top_count = by_count[0]
    name = RANKS[top_rank - 1]
    if straight and flush:
        return "Royal Straight Flush!!!" if royal else "Straight Flush!!"
    if top_count == 4:
        return f"Four {name}s!"
    if top_count == 3 and by_count[1][1] == 2:
        return "Full House!"
    if flush:
        return "Flush"  # then its suit, in the machine's own word
    if straight:
        return "Straight."
    if top_count == 3:
        return f"Three {name}s!"
    if top_count == 2 and by_count[1][1] == 2:
        return "Two Pair."
    if top_count == 2 and (top_rank == 1 or top_rank >= 11):
        return f"Pair of {name}s."
    return LOSS


def play(table, args):
    table.heard.alerts.clear()
    before = table.bankroll()
    table.pick_chip(WAGER)
    area = table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, AREA, prefix=True)
    table.press(area)
    table.wait_for(f"the wager area showing {WAGER} dollars",
                   lambda: area.name == f"{AREA}, {WAGER} dollars", 10, lambda: area.name)
    table.wait_bankroll(before - WAGER, "the wager paid")
    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Deal"))
    dealt = table.wait_for("five cards in the five card places",
                           lambda: (lambda p: p if len(p) == 5 else None)(places(table)), 15)
    log(f"dealt: {[(r, s, 'held' if h else 'to be drawn') for _, r, s, h in dealt.values()]}")
    counts = Counter(r for _, r, _, _ in dealt.values())
    hold = {n for n, (_, r, _, _) in dealt.items() if counts[r] > 1} or {1}
    for n in sorted(dealt):
        card, _, _, held = dealt[n]
        if held != (n in hold):
            table.press(card)
            table.wait_for(f"card place {n} {'held' if n in hold else 'to be drawn'}",
                           lambda: places(table)[n][3] == (n in hold), 5)
    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Draw"))
    table.wait_for("the hand announced",
                   lambda: [a for a in table.heard.alerts if a == LOSS or WIN.match(a)], 30,
                   lambda: f"alerts heard: {table.heard.alerts}")
    final = places(table)
    table.wait_for("the wager area empty once the hand is paid",
                   lambda: area.name == f"{AREA}, no wager", 30, lambda: area.name)
    results = [a for a in table.heard.alerts if a == LOSS or WIN.match(a)]
    if len(results) != 1:
        raise Failure(f"expected one result announced, heard {results}")
    for n in hold:
        if final[n][1:3] != dealt[n][1:3]:
            raise Failure(f"card place {n} was held, yet it changed from {dealt[n][1:3]} to "
                          f"{final[n][1:3]}")
    cards = [final[n][1:3] for n in sorted(final)]
    said = WIN.match(results[0]).group(1) if results[0] != LOSS else LOSS
    expected = hand_name(cards)
    if not said.startswith(expected):
        raise Failure(f"{results[0]!r} announced, but the card places hold {cards}: "
                      f"{expected!r}")
    won = int(WIN.match(results[0]).group(2)) if results[0] != LOSS else 0
    after = check_bankroll(table, results[0], before, before - WAGER + won)
    return [f"held {sorted(hold)} and drew: {results[0]!r} announced, bankroll {before} -> "
            f"{after}"]


if __name__ == "__main__":
    sys.exit(run("Draw Poker", __doc__.splitlines()[0], play))
