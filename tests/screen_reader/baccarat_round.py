#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One baccarat coup played the way a screen reader user plays it: through AT-SPI alone
(atspi_play.py). A tie wager is typed into the Bet Tie prompt, then Deal; the winner announced
must agree with the hands' cards and counts the table shows, and the bankroll it then shows with
what the tie wager wins or loses. Exits 1 with the reason on failure."""

import re
import sys

from atspi_play import Failure, check_bankroll, find, find_all, log, pyatspi, run, show_tree

RESULT = re.compile(r"^(?:A tie! (\d) to (\d)!|(Banker|Player) Wins (?:with a Natural (\d)!|"
                    r"(\d) Over (\d)))$")
GROUP = re.compile(r"^(Banker|Player)(?:, (\d))?$")
WAGER = 15
TIE_RETURN = 10  # the stake back with 9 to 1
AREA = "Tie wager"


def type_wager(table, button, amount):
    """The Bet button's prompt answered by typing the amount and pressing OK."""
    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, button))
    dialog = table.dialog()
    field = table.wait_for("the prompt's text field",
                           lambda: find(dialog, pyatspi.ROLE_TEXT, "", prefix=True,
                                        only_usable=True))
    field.queryEditableText().setTextContents(str(amount))
    log(f"typed {amount!r} into {field.getRoleName()} {field.name!r}")
    table.press(table.wait_for("the prompt's OK", lambda: table.dialog_button("OK")))


def hands(table):
    """Each hand's group of cards: its count as its name says it (None when not shown) and its
    cards."""
    found = {}
    for group in find_all(table.frame, pyatspi.ROLE_PANEL, GROUP):
        m = GROUP.match(group.name)
        found[m.group(1)] = (int(m.group(2)) if m.group(2) else None,
                             [c.name for c in group if c is not None])
    return found


def play(table, args):
    table.heard.alerts.clear()
    before = table.bankroll()
    type_wager(table, "Bet Tie", WAGER)
    area = table.wait_for(f"the {AREA} area",
                          lambda: find(table.frame, pyatspi.ROLE_PUSH_BUTTON, AREA, prefix=True))
    table.wait_for(f"the tie holding {WAGER} dollars",
                   lambda: area.name == f"{AREA}, {WAGER} dollars", 10, lambda: area.name)
    table.wait_bankroll(before - WAGER, "the wager paid")
    table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Deal"))
    table.wait_for("the coup's result announced",
                   lambda: [a for a in table.heard.alerts if RESULT.match(a)], 30,
                   lambda: f"alerts heard: {table.heard.alerts}")
    shown = hands(table)
    table.wait_for("the tie area empty once the coup is settled",
                   lambda: area.name == f"{AREA}, no wager", 30, lambda: area.name)
    results = [a for a in table.heard.alerts if RESULT.match(a)]
    if len(results) != 1:
        raise Failure(f"expected one result announced, heard {results}")
    m = RESULT.match(results[0])
    tie = m.group(1) is not None
    if tie:
        totals = {"Banker": int(m.group(1)), "Player": int(m.group(2))}
    elif m.group(4):
        totals = {m.group(3): int(m.group(4))}
    else:
        other = "Player" if m.group(3) == "Banker" else "Banker"
        totals = {m.group(3): int(m.group(5)), other: int(m.group(6))}
    if len(totals) == 2 and tie != (totals["Banker"] == totals["Player"]):
        raise Failure(f"{results[0]!r} announced")
    # The hands' groups hold their cards and, where the table shows the counts, name them.
    for hand in ("Banker", "Player"):
        if hand not in shown or not 2 <= len(shown[hand][1]) <= 3:
            raise Failure(f"the {hand}'s cards are not two or three in its group: {shown}; "
                          f"the table shows:\n{show_tree(table.frame)}")
        count = shown[hand][0]
        if count is not None and hand in totals and count != totals[hand]:
            raise Failure(f"{results[0]!r} announced, but the {hand}'s group says {count}")
    counts = {hand: shown[hand][0] for hand in shown}
    if not tie and None not in counts.values():
        winner = m.group(3)
        other = "Player" if winner == "Banker" else "Banker"
        if counts[winner] <= counts[other]:
            raise Failure(f"{results[0]!r} announced, but the groups say {counts}")
    log(f"hands: {shown}")
    after = check_bankroll(table, results[0], before,
                           before - WAGER + (WAGER * TIE_RETURN if tie else 0))
    return [f"typed tie of {WAGER}: {results[0]!r} announced, bankroll {before} -> {after}"]


if __name__ == "__main__":
    sys.exit(run("Baccarat", __doc__.splitlines()[0], play))
