# SPDX-License-Identifier: GPL-3.0-or-later
"""The timing rounds of bench/screenreader: real keys, real Orca, the recording speech service.

    screenreader.py PROGRAM QT_VERSION RECORD GAME_DIR
"""
import statistics
import subprocess
import sys
import time

WORDS = ["tonic", "radio", "coin", "iron", "riot", "dairy", "diary", "acorn", "actor", "ratio"]


def lines(record):
    with open(record, encoding="utf-8", errors="replace") as f:
        return f.read().split("\n")


def same(line, text):
    """Orca's releases differ in the blanks and the full stop they put after a text."""
    return line.strip().rstrip(".") == text.rstrip(".")


def wait_for(record, text, after, seconds=20.0):
    """The monotonic time at which the line text appears in the record past line number after."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        now = time.monotonic()
        if any(same(line, text) for line in lines(record)[after:]):
            return now
        time.sleep(0.001)
    raise SystemExit("bench/screenreader: never heard %r" % text)


def settle(record, quiet=0.4):
    """Waits until nothing new has been spoken for a while; gives the number of lines."""
    count, since = len(lines(record)), time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.02)
        now = len(lines(record))
        if now != count:
            count, since = now, time.monotonic()
    return count


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def timed(record, action, text):
    """Milliseconds from just before action runs to the start of text."""
    after = settle(record)
    start = time.monotonic()
    action()
    return (wait_for(record, text, after - 1) - start) * 1000.0


def add_round(record, word):
    xdotool("type", "--delay", "30", word)
    return timed(record, lambda: xdotool("key", "ctrl+a"),
                 "Added: %s." % word.upper())


def summary(name, figures):
    return "%-44s median %6.1f ms  min %6.1f  max %6.1f  (%d rounds)" % (
        name, statistics.median(figures), min(figures), max(figures), len(figures))


def main():
    program, qt, record, game_dir = sys.argv[1:5]
    wait_for(record, "Screen reader on.", 0, 30)
    game = subprocess.Popen([program], cwd=game_dir, stderr=subprocess.DEVNULL)
    try:
        wait_for(record, "Y.", 0, 30)
        wait_for(record, "Your word text.", 0, 30)
        echo = [timed(record, lambda: xdotool("key", "t"), "t") for _ in range(len(WORDS))]
        xdotool("key", "ctrl+a")  # the stray letters go, as a word too short to score
        own = [add_round(record, word) for word in WORDS]
        # A new game empties the lists, so the same words score again; its spelling goes on
        # in the game's voice whatever the switch.
        before = settle(record)
        xdotool("key", "--clearmodifiers", "ctrl+s")
        xdotool("key", "--clearmodifiers", "ctrl+F1")
        wait_for(record, "Y", before - 1)
        parts = tuple(int(p) for p in qt.split("."))
        orca = [add_round(record, word) for word in WORDS] if parts >= (6, 8) else None
        xdotool("key", "--clearmodifiers", "ctrl+q")
        game.wait(timeout=20)
    finally:
        if game.poll() is None:
            game.kill()

    print(summary("Orca's echo of a typed letter (peer)", echo))
    print(summary("Ctrl+A to \"Added:\", the game's own voice", own))
    if orca is None:
        print("Ctrl+A to \"Added:\" through Orca, speech off: none with Qt %s (no announcements"
              " before Qt 6.8)" % qt)
    else:
        print(summary("Ctrl+A to \"Added:\" through Orca, speech off", orca))
        print("  through Orca adds %.1f ms to the game's own voice (median; target at most 50)"
              % (statistics.median(orca) - statistics.median(own)))
    print("  the game's own voice takes %.2f times Orca's echo (median; target at most 1)"
          % (statistics.median(own) / statistics.median(echo)))


if __name__ == "__main__":
    main()
