#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One blackjack round played the way a screen reader user plays it: through AT-SPI alone.

Starts the program given on the command line (accessibility on, on the session bus this script
sees: scripts/check-screen-reader.sh sets both up) once it listens for the program's alerts. The
controls are found by role and name and pressed through their AT-SPI actions, the result is read
from the alerts the table shows, and the bankroll the table then reports must agree with it.
Exits 1 with the reason on failure.
"""

import argparse
import math
import re
import subprocess
import sys
import time
from fractions import Fraction

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

# What the table says when hand one settles, and what the wager brings back, in wagers.
RESULTS = {
    "Loses": Fraction(0),
    "Push": Fraction(1),
    "Wins!": Fraction(2),
    "Wins with 21!": Fraction(5, 2),
}
# Each stack is one control, named by its colour, value and count ("White chips, 10 dollars, 12
# left"): found by what comes before the count.
CHIPS = {10: "White chips, 10 dollars, ", 25: "Red chips, 25 dollars, ", 50: "Blue chips, 50 dollars, "}
RESULT = re.compile(r"^Hand 1 (Loses|Push|Wins!|Wins with 21!)$")
BANKROLL = re.compile(r"^Bankroll, (\d+) dollars$")


class Failure(Exception):
    pass


class Heard:
    """The alerts the program showed, in order: what a screen reader speaks as they appear."""

    def __init__(self):
        self.alerts = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_showing(self, event):
        if not event.detail1:
            return
        try:
            if event.source.getRole() != pyatspi.ROLE_ALERT:
                return
            name = event.source.name
        except GLib.GError:
            return  # gone again before it could be read
        self.alerts.append(name)
        log(f"alert: {name!r}")


started = time.monotonic()
program = None


def log(text):
    print(f"[{time.monotonic() - started:5.1f} s] {text}", flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def program_ended():
    return program is not None and program.poll() is not None


def wait_for(what, check, seconds, seen=None):
    """check() until it gives something, pumping the events meanwhile; Failure after seconds,
    saying what seen() tells."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = check()
        except GLib.GError:
            found = None  # an object went away while it was looked at: look again
        if found:
            return found
        if program_ended():
            raise Failure(f"the program ended (status {program.returncode}) while waiting for {what}")
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not there after {seconds} s" + (f"; {seen()}" if seen else ""))
        time.sleep(0.05)


def states(acc):
    return acc.getState()


def usable(acc):
    s = states(acc)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_SENSITIVE)


def find(root, role, name, prefix=False, only_usable=False):
    def matches(acc):
        if acc is None or acc.getRole() != role:
            return False
        if not (acc.name.startswith(name) if prefix else acc.name == name):
            return False
        return usable(acc) if only_usable else True

    return pyatspi.findDescendant(root, matches)


def find_usable(root, role, name, prefix=False):
    """The first such control that shows and is enabled (of a stack of chips, the top one)."""
    return find(root, role, name, prefix, only_usable=True)


def describe(acc):
    return f"{acc.getRoleName()} {acc.name!r}"


def press(acc):
    """The control's press action, as a screen reader's 'activate' invokes it."""
    try:
        action = acc.queryAction()
    except NotImplementedError:
        raise Failure(f"{describe(acc)} has no actions") from None
    names = [action.getName(i) for i in range(action.nActions)]
    for i, n in enumerate(names):
        if n.lower() == "press":
            log(f"press {describe(acc)}")
            if not action.doAction(i):
                raise Failure(f"{describe(acc)} refused its press action")
            return
    raise Failure(f"{describe(acc)} has no press action, only {names}")


def bankroll(table):
    label = find(table, pyatspi.ROLE_LABEL, "Bankroll, ", prefix=True)
    if label is None:
        raise Failure("no label named 'Bankroll, ... dollars' on the table")
    m = BANKROLL.match(label.name)
    if not m:
        raise Failure(f"the bankroll reads {label.name!r}, not 'Bankroll, N dollars'")
    return int(m.group(1))


def wager_area(table):
    area = find(table, pyatspi.ROLE_PUSH_BUTTON, "Hand one wager", prefix=True)
    if area is None:
        raise Failure("no push button named 'Hand one wager, ...' (the wager area) on the table")
    return area


def place_chip_wager(table, chip):
    """Picks the stack's chip, then presses the wager area, as Enter on each does."""
    top = wait_for(f"the stack {chip!r}..., enabled",
                   lambda: find_usable(table, pyatspi.ROLE_RADIO_BUTTON, chip, prefix=True), 10)
    press(top)
    wait_for(f"the {chip!r} checked once pressed",
             lambda: states(top).contains(pyatspi.STATE_CHECKED), 5)
    press(wager_area(table))


def insurance_refusal(app):
    """The No of the insurance question, when the dealer shows an ace."""
    for window in app:
        if window is None or window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_MENU_BAR):
            continue
        no = find_usable(window, pyatspi.ROLE_PUSH_BUTTON, "No")
        if no is not None:
            return no
    return None


def play_round(app, table, dollars, heard, exact):
    """exact: the bankroll to the cent, which the table names in whole dollars."""
    heard.alerts.clear()
    before = bankroll(table)
    if exact is None:
        exact = Fraction(before)
    if before != math.floor(exact):
        raise Failure(f"the bankroll reads {before} before the round, not {math.floor(exact)}")
    log(f"bankroll before the wager: {before}")
    place_chip_wager(table, CHIPS[dollars])
    wait_for(f"the wager area showing {dollars} dollars",
             lambda: wager_area(table).name == f"Hand one wager, {dollars} dollars", 10)
    wait_for(f"the bankroll down by the wager ({math.floor(exact - dollars)})",
             lambda: bankroll(table) == math.floor(exact - dollars), 10)

    press(wait_for("the Deal button, enabled",
                   lambda: find_usable(table, pyatspi.ROLE_PUSH_BUTTON, "Deal"), 10))
    bet = find(table, pyatspi.ROLE_PUSH_BUTTON, "Bet")
    stood = False
    deadline = time.monotonic() + 30
    # Stand on whatever comes; a natural or the dealer's blackjack settles the round without it.
    while True:
        pump()
        try:
            no = insurance_refusal(app)
            if no is not None:
                # Once: a button's press is an animated click that a second press restarts.
                press(no)
                wait_for("the insurance question gone once answered",
                         lambda: insurance_refusal(app) is None, 5)
            elif not stood and find_usable(table, pyatspi.ROLE_PUSH_BUTTON, "Stand"):
                press(find(table, pyatspi.ROLE_PUSH_BUTTON, "Stand"))
                stood = True
            elif usable(bet) and any(RESULT.match(a) for a in heard.alerts):
                break
        except GLib.GError:
            pass  # a window closed while it was looked at
        if program_ended():
            raise Failure("the program ended during the round")
        if time.monotonic() > deadline:
            raise Failure("the round did not settle (the Bet button back and a result "
                          f"announced) within 30 s; alerts heard: {heard.alerts}")
        time.sleep(0.05)

    results = [a for a in heard.alerts if RESULT.match(a)]
    if len(results) != 1:
        raise Failure(f"expected one result for hand 1, heard {results}")
    result = RESULT.match(results[0]).group(1)
    after = bankroll(table)
    exact += dollars * (RESULTS[result] - 1)
    expected = math.floor(exact)
    log(f"result {results[0]!r}, bankroll after the round: {after}")
    if after != expected:
        raise Failure(f"announced {results[0]!r} on a {dollars} dollar wager from {before}: the "
                      f"bankroll should read {expected}, it reads {after}")
    if wager_area(table).name != "Hand one wager, no wager":
        raise Failure(f"after the round the wager area reads {wager_area(table).name!r}")
    return results[0], before, after, exact


def show_tree(app):
    """What the program exposes now, for the failure report."""
    lines = []

    def walk(acc, depth):
        if acc is None or depth > 5:
            return
        try:
            role, name = acc.getRoleName(), acc.name
            s = acc.getState()
            if role == "menu bar" or not s.contains(pyatspi.STATE_SHOWING):
                return
            if role == "filler" and not name:
                for child in acc:
                    walk(child, depth)
                return
            flags = "" if s.contains(pyatspi.STATE_SENSITIVE) else " (disabled)"
            lines.append(f"{'  ' * depth}{role} {name!r}{flags}")
            for child in acc:
                walk(child, depth + 1)
        except GLib.GError:
            lines.append(f"{'  ' * depth}(gone)")

    walk(app, 0)
    return "\n".join(lines)


def main():
    global program
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="Jackvale", help="the application's name on the bus")
    parser.add_argument("--window", default="BlackJack", help="the blackjack table's title")
    parser.add_argument("--wager", type=int, default=10, choices=sorted(CHIPS),
                        help="dollars to wager: one chip")
    parser.add_argument("--rounds", type=int, default=1, help="rounds to play, one after another")
    parser.add_argument("--output", help="file for the program's output")
    parser.add_argument("command", nargs="+", help="the program and its arguments")
    args = parser.parse_args()

    # Listening before the program starts, as a screen reader already running would.
    heard = Heard()
    output = open(args.output, "wb") if args.output else None
    program = subprocess.Popen(args.command, stdout=output, stderr=subprocess.STDOUT)
    desktop = pyatspi.Registry.getDesktop(0)
    app = None
    try:
        app = wait_for(
            f"the application {args.app!r} on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.name == args.app), None), 30,
            lambda: f"applications there: {[a.name for a in desktop if a is not None]}")
        table = wait_for(f"the window {args.window!r}",
                         lambda: find_usable(app, pyatspi.ROLE_FRAME, args.window), 15,
                         lambda: f"windows there: {[w.name for w in app if w is not None]}")
        log(f"found {describe(app)} and its window {describe(table)}")
        played = []
        exact = None
        for n in range(args.rounds):
            if args.rounds > 1:
                log(f"round {n + 1} of {args.rounds}")
            result, before, after, exact = play_round(app, table, args.wager, heard, exact)
            played.append((result, before, after))
    except Failure as failure:
        print(f"screen reader check: FAILED: {failure}", file=sys.stderr, flush=True)
        if heard.alerts:
            print(f"screen reader check: alerts heard: {heard.alerts}", file=sys.stderr)
        if app is not None and not program_ended():
            print(f"screen reader check: what the program shows:\n{show_tree(app)}",
                  file=sys.stderr)
        return 1
    finally:
        # Ended as the desktop ends it: the table closes and the program saves its settings.
        program.terminate()
        try:
            log(f"the program ended with status {program.wait(10)}")
        except subprocess.TimeoutExpired:
            log("the program did not end within 10 s of SIGTERM: killed")
            program.kill()
            program.wait()
    for result, before, after in played:
        print(f"screen reader check: passed: {result!r} announced, bankroll {before} -> {after} "
              f"on a {args.wager} dollar wager", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
