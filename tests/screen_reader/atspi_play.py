# SPDX-License-Identifier: GPL-3.0-or-later
"""What every screen-reader round shares: the program started on the session bus once a listener
hears its alerts, its controls found by role and name and pressed through their AT-SPI actions,
the bankroll it shows, and the report of what it exposed when a round fails.

A round is a function of the Table it plays on and the script's arguments (see run()); the tree
of the table is checked before and after it for anything listed twice:

    def play(table, args):
        before = table.bankroll()
        table.pick_chip(10)
        table.press(table.wait_usable(pyatspi.ROLE_PUSH_BUTTON, "Deal"))
        ...
        return [f"Banker Wins, {before} -> {table.bankroll()}"]  # the lines the report prints

    sys.exit(run("Baccarat", "One baccarat coup", play))
"""

import argparse
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

BANKROLL = re.compile(r"^Bankroll, (\d+) dollars$")
# Each stack is one control named by its colour, value and count ("White chips, 10 dollars, 12
# left"): found by what comes before the count.
CHIPS = {10: "White chips, 10 dollars, ", 25: "Red chips, 25 dollars, ",
         50: "Blue chips, 50 dollars, "}


class Failure(Exception):
    pass


started = time.monotonic()


def log(text):
    print(f"[{time.monotonic() - started:5.1f} s] {text}", flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def describe(acc):
    return f"{acc.getRoleName()} {acc.name!r}"


def usable(acc):
    s = acc.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_SENSITIVE)


def find(root, role, name, prefix=False, only_usable=False, pattern=None):
    """The first descendant of that role named name (or starting with it, or matching the
    pattern), that shows and is enabled when only_usable."""
    def matches(acc):
        if acc is None or acc.getRole() != role:
            return False
        n = acc.name
        if pattern is not None:
            if not pattern.match(n):
                return False
        elif not (n.startswith(name) if prefix else n == name):
            return False
        return usable(acc) if only_usable else True

    return pyatspi.findDescendant(root, matches)


def find_all(root, role, pattern=None, only_usable=False):
    def matches(acc):
        if acc is None or acc.getRole() != role:
            return False
        if pattern is not None and not pattern.match(acc.name):
            return False
        return usable(acc) if only_usable else True

    return pyatspi.findAllDescendants(root, matches)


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

    def matching(self, pattern):
        return [a for a in self.alerts if pattern.match(a)]


class Table:
    """One table window of the program, as a screen reader sees it."""

    def __init__(self, program, app, frame, heard):
        self.program = program
        self.app = app
        self.frame = frame
        self.heard = heard

    def ended(self):
        return self.program.poll() is not None

    def wait_for(self, what, check, seconds=10, seen=None):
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
            if self.ended():
                raise Failure(f"the program ended (status {self.program.returncode}) while "
                              f"waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"{what}: not there after {seconds} s" +
                              (f"; {seen()}" if seen else ""))
            time.sleep(0.05)

    def find(self, role, name, prefix=False, pattern=None):
        return find(self.frame, role, name, prefix, pattern=pattern)

    def wait_usable(self, role, name, prefix=False, seconds=10, pattern=None):
        """The first such control that shows and is enabled, once there is one."""
        what = f"{role.value_nick if hasattr(role, 'value_nick') else role} " \
               f"{pattern.pattern if pattern is not None else name!r}, enabled"
        return self.wait_for(
            what, lambda: find(self.frame, role, name, prefix, True, pattern), seconds)

    def press(self, acc, action="press"):
        """The control's action (its press, as a screen reader's 'activate' invokes it)."""
        try:
            actions = acc.queryAction()
        except NotImplementedError:
            raise Failure(f"{describe(acc)} has no actions") from None
        names = [actions.getName(i) for i in range(actions.nActions)]
        for i, n in enumerate(names):
            if n.lower() == action:
                log(f"{action} {describe(acc)}")
                if not actions.doAction(i):
                    raise Failure(f"{describe(acc)} refused its {action} action")
                return
        raise Failure(f"{describe(acc)} has no {action} action, only {names}")

    def bankroll(self):
        label = self.find(pyatspi.ROLE_LABEL, "Bankroll, ", prefix=True)
        if label is None:
            raise Failure("no label named 'Bankroll, ... dollars' on the table")
        m = BANKROLL.match(label.name)
        if not m:
            raise Failure(f"the bankroll reads {label.name!r}, not 'Bankroll, N dollars'")
        return int(m.group(1))

    def wait_bankroll(self, dollars, why, seconds=10):
        self.wait_for(f"the bankroll at {dollars} ({why})",
                      lambda: self.bankroll() == dollars, seconds,
                      lambda: f"it reads {self.bankroll()}")

    def pick_chip(self, dollars):
        """Picks the chip of a stack, as Enter on it does; the stack is checked then."""
        stack = self.wait_usable(pyatspi.ROLE_RADIO_BUTTON, CHIPS[dollars], prefix=True)
        self.press(stack)
        self.wait_for(f"the stack {stack.name!r} checked once pressed",
                      lambda: stack.getState().contains(pyatspi.STATE_CHECKED), 5)
        return stack

    def dialog_button(self, name):
        """A usable button of that name in a window of the program other than the table."""
        for window in self.app:
            if window is None or window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_MENU_BAR):
                continue
            button = find(window, pyatspi.ROLE_PUSH_BUTTON, name, only_usable=True)
            if button is not None:
                return button
        return None

    def dialog(self):
        """A dialog of the program, once one shows."""
        def shown():
            for window in self.app:
                if window is not None and window.getRole() == pyatspi.ROLE_DIALOG and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            return None
        return self.wait_for("a dialog", shown, 10)


def check_bankroll(table, announced, before, expected):
    """The bankroll the table shows once it announced a result, against what that result pays."""
    after = table.bankroll()
    log(f"announced {announced!r}: bankroll {before} -> {after}")
    if after != expected:
        raise Failure(f"announced {announced!r} from a bankroll of {before}: it should read "
                      f"{expected}, it reads {after}")
    return after


def show_tree(app):
    """What the program exposes now, for the failure report."""
    lines = []

    def walk(acc, depth):
        if acc is None or depth > 7:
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


def census_of(frame, when):
    """The objects the table's tree holds now, as a report's words; Failure on a fault."""
    count, faults = tree_census(frame)
    if faults:
        raise Failure(f"{when}, the tree lists a thing twice:\n  " + "\n  ".join(faults))
    return f"{count} objects {when}"


def run(window_title, description, play, add_arguments=None):
    """Starts the program on the command line once a listener hears its alerts, finds its window
    named window_title and plays on it: play(table, args) returns the lines to report. Ends the
    program as the desktop does. Gives the exit status: 1 with the reason on failure."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--app", default="Jackvale", help="the application's name on the bus")
    parser.add_argument("--window", default=window_title, help="the table's title")
    parser.add_argument("--output", help="file for the program's output")
    if add_arguments:
        add_arguments(parser)
    parser.add_argument("command", nargs="+", help="the program and its arguments")
    args = parser.parse_args()

    # Listening before the program starts, as a screen reader already running would.
    heard = Heard()
    output = open(args.output, "ab") if args.output else None
    program = subprocess.Popen(args.command, stdout=output, stderr=subprocess.STDOUT)
    desktop = pyatspi.Registry.getDesktop(0)
    app = None
    table = Table(program, None, None, heard)
    report = []
    try:
        app = table.wait_for(
            f"the application {args.app!r} on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.name == args.app), None), 30,
            lambda: f"applications there: {[a.name for a in desktop if a is not None]}")
        table.app = app
        table.frame = table.wait_for(
            f"the window {args.window!r}",
            lambda: find(app, pyatspi.ROLE_FRAME, args.window, only_usable=True), 15,
            lambda: f"windows there: {[w.name for w in app if w is not None]}")
        log(f"found {describe(app)} and its window {describe(table.frame)}")
        if os.environ.get("JKV_SCREEN_READER_TREE") == "1":
            print(f"what the table exposes:\n{show_tree(app)}", flush=True)
        census = [census_of(table.frame, "opened")]
        report = play(table, args)
        census.append(census_of(table.frame, "after the round"))
        report.append("the tree holds " + ", then ".join(census) + ", none listed twice")
    except Failure as failure:
        print(f"screen reader check: {args.window}: FAILED: {failure}", file=sys.stderr,
              flush=True)
        if heard.alerts:
            print(f"screen reader check: alerts heard: {heard.alerts}", file=sys.stderr)
        if app is not None and not table.ended():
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
    for line in report:
        print(f"screen reader check: {args.window}: passed: {line}", flush=True)
    return 0




def tree_census(frame):
    """Every object below the table's window but its menus, and the faults a reader meets in
    them: an object listed twice, or two children of one parent alike in role and name."""
    seen = set()
    count = 0
    faults = []

    def walk(acc):
        nonlocal count
        alike = {}
        for child in acc:
            if child is None:
                continue
            role = child.getRole()
            if role in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
                        pyatspi.ROLE_SEPARATOR):
                continue
            count += 1
            key = child.path
            if key in seen:
                faults.append(f"{describe(child)} listed again under {describe(acc)}")
                continue
            seen.add(key)
            if child.name:
                twin = alike.setdefault((role, child.name), child)
                if twin is not child:
                    faults.append(f"two of {describe(child)} under {describe(acc)}")
            if role != pyatspi.ROLE_TABLE:
                walk(child)

    walk(frame)
    return count, faults
