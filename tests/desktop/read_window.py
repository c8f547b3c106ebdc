# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the game's window: every control's name and role, the focus at
start, and the status line, the counts and the lists as the game changes them.

    read_window.py PROGRAM GAME_DIR

Runs inside a D-Bus session on an X display; starts the accessibility bus and the program.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = "Zorvane by Brevicor"
# The application is named by its desktop entry, as the taskbar knows it.
APPLICATION = "com.brevicor.Zorvane"

# Every control a player can meet, in the window's order: role and name.
CONTROLS = [
    ("label", "Valid count: 0"),
    ("label", "Invalid count: 0"),
    ("text", "Word"),
    ("label", "Time: "),  # the time left follows, in words
    ("text", "Your word"),
    ("push button", "ctrl A: Add"),
    ("push button", "ctrl F1: Start"),
    ("push button", "ctrl Q: Quit"),
    ("label", "Quorilex Free Download"),
    ("label", "Software for Blind Computer Users"),
    ("list", "Valid words"),
    ("list", "Invalid words"),
    ("list", "Missed words"),  # hidden until after the end
    ("list", "Messages"),  # hidden until Ctrl+H
    ("status bar", "Status"),
]
# Lists that are in the tree but not on the screen while a game is played.
HIDDEN_LISTS = ["Missed words", "Messages"]
MENUS = {
    "Controls": ["Add", "Toggle Speech", "Review Invalids", "Add Invalid", "Start Game",
                 "Quit Game", "Speak Faster", "Speak Slower", "Follow Screen Reader", "Time Left",
                 "Valid Words", "Game Status", "Repeat Last", "Previous Text", "Next Text",
                 "Missed Words", "Game Length", "Messages"],
    "Word": ["Spell Word", "Speak Word"] + ["Speak Letter %d" % n for n in range(1, 11)],
}
REVIEW_INSTRUCTIONS = ("Review mode has been entered. To add a word to the dictionary, use the up"
                       " and down arrow keys to select it from the list and press Control and I.")
SHORTCUTS = {"Add": "Ctrl+A", "Start Game": "Ctrl+F1", "Quit Game": "Ctrl+Q",
             "Spell Word": "Ctrl+X", "Speak Letter 10": "F10"}


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=20.0):
    """The first true result of probe(), tried until the time is up."""
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # the tree changes under us while the window is built
            last = error
        time.sleep(0.1)
        # The accessibility events that came meanwhile are handed to their listeners.
        while GLib.MainContext.default().iteration(False):
            pass
    raise Failure("%s (last seen: %r)" % (what, last))


# Role names as Debian 12's AT-SPI library spells them. Debian 13's (at-spi2-core 2.56) names the
# same push-button role "button".
RENAMED_ROLES = {"button": "push button"}


def role_of(node):
    role = node.getRoleName()
    return RENAMED_ROLES.get(role, role)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == APPLICATION:
            for frame in children(app):
                if role_of(frame) == "frame" and frame.name == WINDOW:
                    return frame
    return None


def controls(window):
    """Named controls in the client area: everything below the menu bar that is not a filler."""
    found = []
    for node in descendants(window):
        role = role_of(node)
        if role in ("filler", "menu bar", "menu item", "popup menu", "unknown", "list item"):
            continue
        found.append(node)
    return found


def states(node):
    return set(node.getState().getStates())


def named(window, role, prefix):
    for node in controls(window):
        if role_of(node) == role and node.name.startswith(prefix):
            return node
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "50", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


def check_tree(window):
    seen = [(role_of(node), node.name) for node in controls(window)]
    if [(role, name if (role, name) in CONTROLS else name.split(": ")[0] + ": ")
            for role, name in seen] != CONTROLS:
        raise Failure("controls: expected\n  %s\nseen\n  %s" % (CONTROLS, seen))

    for name in HIDDEN_LISTS:
        if pyatspi.STATE_SHOWING in states(named(window, "list", name)):
            raise Failure("the list '%s' is showing while a game is played" % name)

    word = named(window, "text", "Word")
    # Qt's bridge marks every line edit editable; read only is what tells this one apart.
    if pyatspi.STATE_READ_ONLY not in states(word):
        raise Failure("the word field is not reported read-only: %s"
                      % sorted(pyatspi.stateToString(s) for s in states(word)))
    wait_for("the word field's text is the game's word",
             lambda: word.queryText().getText(0, -1) == "DICTIONARY")
    entry = named(window, "text", "Your word")
    if pyatspi.STATE_EDITABLE not in states(entry) or pyatspi.STATE_READ_ONLY in states(entry):
        raise Failure("the entry field is not reported editable")
    # The clock reads as a label with the time left in words: a screen reader speaks a progress
    # bar's value as it changes.
    clock = named(window, "label", "Time: ")
    if not re.fullmatch(r"Time: 4 minutes [0-9]+ seconds left", clock.name):
        raise Failure("the clock reads %r" % clock.name)

    # Orca 43 brailles a focused list by the object that labels it, never by the list's own name.
    for name in ("Valid words", "Invalid words"):
        labels = [relation.getTarget(i).name
                  for relation in named(window, "list", name).getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(relation.getNTargets())]
        if labels != [name]:
            raise Failure("the list %r is labelled by %r" % (name, labels))

    menubar = [n for n in children(window) if role_of(n) == "menu bar"]
    if len(menubar) != 1:
        raise Failure("one menu bar expected, found %d" % len(menubar))
    menus = {}
    for menu in children(menubar[0]):
        popup = children(menu)[0]
        menus[menu.name] = [item.name for item in children(popup)]
        for item in children(popup):
            if item.name in SHORTCUTS:
                binding = item.queryAction().getKeyBinding(0)
                if SHORTCUTS[item.name] not in binding.split(";"):
                    raise Failure("%s: key binding %r lacks %s" % (item.name, binding,
                                                                    SHORTCUTS[item.name]))
    if menus != MENUS:
        raise Failure("menus: expected %s, seen %s" % (MENUS, menus))


def check_focus(window):
    def focused():
        hits = [n for n in controls(window) if pyatspi.STATE_FOCUSED in states(n)]
        return hits if len(hits) == 1 else None
    hits = wait_for("exactly one focused control", focused)
    if (role_of(hits[0]), hits[0].name) != ("text", "Your word"):
        raise Failure("focus reported on %s %r, not the entry field" % (role_of(hits[0]),
                                                                        hits[0].name))


def check_play(window):
    """The names a screen reader reads change with the game: counts, status line, lists."""
    def reads(role, name):
        return wait_for("%s %r" % (role, name),
                        lambda: named(window, role, name) is not None
                        and named(window, role, name).name == name)

    type_text("tonic")
    key("ctrl+a")
    reads("label", "Valid count: 1")
    reads("status bar", "Status: TONIC")
    valid = named(window, "list", "Valid words")
    wait_for("TONIC in the valid list",
             lambda: [i.name for i in children(valid)] == ["TONIC"])
    # A screen reader counts a list's entries from what it was told: each entry is a child added.
    wait_for("the valid list telling of its new entry",
             lambda: ("object:children-changed:add", "Valid words") in changes)

    type_text("ordy")
    key("ctrl+a")
    reads("label", "Invalid count: 1")
    invalid = named(window, "list", "Invalid words")
    wait_for("ORDY in the invalid list",
             lambda: [i.name for i in children(invalid)] == ["ORDY"])
    wait_for("the invalid list telling of its new entry",
             lambda: ("object:children-changed:add", "Invalid words") in changes)
    if named(window, "label", "Valid count").name != "Valid count: 1":
        raise Failure("an invalid word changed the valid count")

    # Review moves the focus into the invalid list; walking it reports the selected entry.
    key("ctrl+r")
    reads("status bar", "Status: " + REVIEW_INSTRUCTIONS)
    wait_for("the focus in the invalid list", lambda: pyatspi.STATE_FOCUSED in states(invalid))
    key("Down")
    wait_for("ORDY selected", lambda: pyatspi.STATE_SELECTED in states(children(invalid)[0]))


# The lists' children-changed events, as (type, source's name).
changes = []


def on_children_changed(event):
    changes.append((event.type, event.source.name))


def main():
    program, game_dir = sys.argv[1], sys.argv[2]
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    game = None
    try:
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([program], cwd=game_dir, env=env)
        window = wait_for("the window in the accessibility tree", find_window)
        wid = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % WINDOW],
                             check=True, capture_output=True, text=True, timeout=20)
        subprocess.run(["xdotool", "windowactivate", "--sync", wid.stdout.split()[0]],
                       check=True, timeout=20)
        pyatspi.Registry.registerEventListener(on_children_changed, "object:children-changed")
        check_focus(window)
        check_tree(window)
        check_play(window)
        key("ctrl+q")
        status = game.wait(timeout=20)
        if status != 0:
            raise Failure("exit status %d" % status)
        print("read: %d controls, %d menu items, focus, counts, status line and lists"
              % (len(CONTROLS), sum(len(items) for items in MENUS.values())))
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        if game is not None and game.poll() is None:
            game.kill()
            game.wait()
        bus.terminate()
        bus.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
