#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole sale by keys with the Orca screen reader listening, and what it said; then the
sale voided and the day closed in the Sales of the Day window.

Runs the built register on a private desktop (harness.Desktop: Xvfb, openbox, a private D-Bus
session and accessibility bus) with speech-dispatcher writing each utterance to a file and
Orca with a debug log. Keys go through the X server (xdotool); after each step the speech file
is read until the expected words have come, in order, and Orca has gone quiet.

    tests/desktop/orca_sale.py [--record] [--display :N] [--keep DIR]

--display picks the X display (default TILLWICK_DESKTOP_DISPLAY, else a free one);
--keep copies the session's files (speech.txt, orca.log, the program's output) to DIR.
--record prints what was said at each step instead of checking it. Exit status 0 when every
step heard what it should, 1 when a step did not, 77 when a needed program is missing.
The program is TILLWICK_BIN, else build/default/bin/tillwick. Only processes started here are
stopped, each by its own process group.
"""

import argparse
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Desktop, DesktopError, contains_in_order, wait_until  # noqa: E402

NEEDED = ["Xvfb", "dbus-daemon", "dbus-send", "openbox", "orca", "speech-dispatcher",
          "xdotool"]
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]

# One sale, a step a row: (what the step does, keys, words that must be heard in order).
# Keys: "type:TEXT" types text, "wait:TITLE" waits until the window TITLE is up with a control
# focused, anything else is an xdotool key name.
SALE = [
    ("start: the register opens on its tabs", [], []),
    ("item name box", ["Tab"], ["Item Name"]),
    ("fill in Milk", ["type:Milk", "Tab", "type:2.49", "Tab", "type:5", "Tab", "type:12", "Tab"],
     []),
    ("Add New Item", ["space"], ["Milk added, 1 item"]),
    ("fill in Tea", ["shift+Tab"] * 4 + ["type:Tea", "Tab", "type:1.5", "Tab", "type:9", "Tab",
                                        "type:7", "Tab"], []),
    ("Add New Item again", ["space"], ["Tea added, 2 items"]),
    ("into the names column", ["Tab"] * 5, ["Item names"]),
    ("first item", ["Down"], ["Milk"]),
    ("second item", ["Down"], ["Tea"]),
    ("back to the first", ["Up"], ["Milk"]),
    ("the Purchase tab", ["ctrl+Tab"], ["Purchase"]),
    ("to the barcode box", ["Tab", "Tab"], ["Barcode Entry"]),
    ("ring up Milk", ["type:12", "Return"], ["Milk, 2.49, total $ 2.69"]),
    ("ring up Tea", ["type:7", "Return"], ["Tea, 1.5, total $ 4.31"]),
    ("a code no item carries", ["type:99", "Return"], ["No item with code 99"]),
    ("to Done", ["Tab"] * 5, ["Done"]),
    ("Done", ["space"], ["Final tender $ 4.31"]),
    ("to Subtract from Total", ["Tab"] * 5, ["Subtract from Total"]),
    ("a coupon of 0.50", ["space", "wait:Subtract", "type:0.5", "Return"],
     ["Final tender $ 3.81"]),
    ("to New", ["shift+Tab"] * 4, ["New"]),
    ("New, confirmed", ["space", "wait:Delete All?", "type:yes", "Return"], ["Sale cleared"]),
    # The day's books: the sale just ended voided, and the day closed with the drawer counted.
    ("the day window by F9, on the newest sale", ["F9", "wait:Sales of the Day"],
     ["Sales of the Day"]),
    ("to Void Sale", ["Tab"], ["Void Sale"]),
    ("Void, with a reason", ["space", "wait:Void Sale", "type:rang up twice", "Return"],
     ["sale 1 ($ 3.81) voided?", "Sale 1 voided"]),
    ("to the counted total", ["Tab"] * 14, ["Counted total"]),
    ("nothing in the drawer", ["type:0"], []),
    ("to Close the Day", ["Tab"], ["Close the Day"]),
    ("Close, confirmed", ["space", "wait:Close the Day", "type:yes", "Return"],
     ["Day closed", "even"]),
]

# Seconds without a new utterance after which a step's speech counts as over.
QUIET = 0.5
# At most this long for a step's words.
TIMEOUT = 15


def press(desk, app, key, mark):
    if key.startswith("type:"):
        desk.type(key[5:], delay=30)
    elif key.startswith("wait:"):
        # Keys typed before the window has the focus would go to the one behind it, and keys
        # typed while Orca reads the window would cut the reading short.
        title = key[5:]
        wait_until(lambda: app.focused(title), 20, 0.05, "the window " + title)
        desk.wait_heard([title], mark, TIMEOUT, QUIET)
    else:
        desk.key(key)


def walk(desk, app, record, mark):
    """Runs SALE from the mark taken before the register started; returns the failures,
    printing each step with the seconds since the walk began and what was said."""
    failures = []
    started = time.monotonic()
    for what, keys, expected in SALE:
        mark = mark if mark is not None else desk.heard_mark()
        for key in keys:
            press(desk, app, key, mark)
        if record or not expected:
            # Whatever the keys set off: the first utterance, then a quiet spell.
            said = desk.wait_quiet(mark, QUIET * 2, first=5 if keys else 20)
        else:
            try:
                said = desk.wait_heard(expected, mark, TIMEOUT, QUIET)
            except DesktopError as error:
                said = getattr(error, "heard", desk.heard(mark))
        ok = contains_in_order(said, expected)
        lines = " | ".join(line for line in said.splitlines() if line.strip())
        print("%-4s %5.1f %-40s %s" % ("" if record else ("ok" if ok else "FAIL"),
                                       time.monotonic() - started, what, lines), flush=True)
        if not record and not ok:
            failures.append("%s: expected %s" % (what, expected))
        mark = None
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--display")
    parser.add_argument("--keep")
    args = parser.parse_args()
    missing = [p for p in NEEDED if not shutil.which(p)]
    if not any(os.path.exists(p) for p in LAUNCHERS):
        missing.append("at-spi-bus-launcher")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("python3-gi with Atspi")
    if missing:
        print("skipped: missing " + " ".join(missing))
        return 77
    started = time.monotonic()
    desk = Desktop(display=args.display)
    try:
        desk.start_orca()
        print("Orca on after %.1f s" % (time.monotonic() - started), flush=True)
        mark = desk.heard_mark()
        app = desk.start_app()
        failures = walk(desk, app, args.record, mark)
    finally:
        if args.keep:
            desk.keep_files(args.keep)
        desk.close()
    for f in failures:
        print("FAIL " + f)
    print("walk took %.1f s" % (time.monotonic() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
