#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The books' days on a real X server, the program's clock set by libfaketime.

Each case starts the register with an empty data folder of its own and a fake clock read from
a file (FAKETIME_TIMESTAMP_FILE, read afresh at each call), so the clock moves while the program
runs: set back, past midnight, two nights on. Sales are rung up with real keys, the day is counted
and closed in the Sales of the Day window, and three views of the day are checked against figures
worked out by hand: the record's lines, the window's labels (through AT-SPI) and the final page.

Exit status 77 (skipped) when libfaketime is not installed. TILLWICK_DESKTOP_OUT names the folder
for the screenshot of the day window after a close (default: build/default).
"""

import glob
import html
import os
import re
import subprocess
import sys
import unittest
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Desktop, wait_until  # noqa: E402
from test_desktop import inventory_file, record_lines, texts_in  # noqa: E402

FAKETIME = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1") +
                  glob.glob("/usr/lib/faketime/libfaketime.so.1"))
DAY_WINDOW = "Sales of the Day"

# Controls this file uses beyond the harness's list (found by role and name before Qt 6.8).
harness.CONTROLS.setdefault("cmdFloat", ("push button", "Opening Float"))
harness.CONTROLS.setdefault("cmdok", ("push button", "OK"))
for box, spoken in (("txtOnes", "Ones"), ("txtQuarters", "Quarters"), ("txtDimes", "Dimes"),
                    ("txtPennies", "Pennies")):
    harness.CONTROLS.setdefault(box, ("text", spoken))

# With 8 % tax: Milk 2.49 -> 2.6892 -> $ 2.69, Bread 1.00 -> $ 1.08, Tea 3.99 -> 4.3092 -> $ 4.31.
ITEMS = [("Milk", "2.49", "99", "12"), ("Bread", "1.00", "99", "7"), ("Tea", "3.99", "99", "30")]
MILK, BREAD, TEA = "12", "7", "30"

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop()


def tearDownModule():
    DESKTOP.close()


def dollars(amount):
    """As the window shows an amount: "$ 12.30"."""
    return "$ %.2f" % Decimal(amount)


def on_page(amount):
    """As the page shows an amount: "$&nbsp;12.30"."""
    return "$&nbsp;%.2f" % Decimal(amount)


class DayCase(unittest.TestCase):
    """One register per case, on its own data folder and fake clock; see the module text."""

    START = "2026-12-13 10:00:00"

    def setUp(self):
        self.desk = DESKTOP
        self.folder = os.path.join(self.desk.tmp, self.id().split(".")[-2])
        self.data = os.path.join(self.folder, "Tillwick")
        self.records = os.path.join(self.data, "records")
        os.makedirs(self.data)
        self.clock_file = os.path.join(self.folder, "clock")
        self.set_clock(self.START)
        self.env = {
            "XDG_DATA_HOME": self.folder,
            "LD_PRELOAD": FAKETIME[0],
            "FAKETIME_TIMESTAMP_FILE": self.clock_file,
            "FAKETIME_NO_CACHE": "1",
            # No shared memory between faked programs: libfaketime names its semaphore after the
            # process id, and one left locked by a program ended in a chroot's process namespace
            # (whose ids start again from 1) held a later program with the same id at its start.
            # Releases whose libfaketime has no such setting ignore it.
            "FAKETIME_DISABLE_SHM": "1",
            # Qt's timers keep the real monotonic clock: the wall clock goes back here, and a
            # monotonic clock going back a day would hold every timer for a day.
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "TZ": "UTC",
        }
        self.app = None

    def tearDown(self):
        if self.app:
            self.app.quit()

    # ---- the clock, the program and the record

    def set_clock(self, at):
        """Sets the program's clock to at ("2026-12-13 10:00:00"); it runs on from there."""
        with open(self.clock_file + ".new", "w") as f:
            f.write("@%s\n" % at)
        os.replace(self.clock_file + ".new", self.clock_file)

    @staticmethod
    def drop_faketime_semaphores():
        """Where libfaketime knows no FAKETIME_DISABLE_SHM (Debian 12), the semaphore and shared
        memory a faked program left behind go before the next one starts: a program whose
        process id is an old one's met them and ended ("shm_open failed: File exists"). Taking
        a name away leaves any program still holding it as it is; shared memory named after a
        process of this namespace that is still running stays."""
        stale = glob.glob("/dev/shm/sem.faketime_sem_*") + [
            path for path in glob.glob("/dev/shm/faketime_shm_*")
            if not os.path.exists("/proc/" + path.rsplit("_", 1)[-1])]
        for path in stale:
            try:
                os.unlink(path)
            except OSError:
                pass

    def start(self, inventory=True):
        self.drop_faketime_semaphores()
        self.app = self.desk.start_app(env=self.env)
        self.app.move_window("Tillwick", 0, 200)
        if inventory:
            self.load()
        return self.app

    def quit(self):
        self.app.quit()
        self.app = None

    def report(self, *args):
        """Runs `tillwick --report ARGS` on the case's data folder and clock, with no display (so no
        browser either), and returns its standard output."""
        env = self.desk.app_environment(self.env)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        binary = os.environ.get("TILLWICK_BIN") or os.path.join(harness.REPO, "build", "default",
                                                                "bin", "tillwick")
        self.drop_faketime_semaphores()
        out = subprocess.run([binary, "--report", *args], env=env, capture_output=True,
                             text=True, timeout=30)
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        return out.stdout

    def day_files(self):
        return sorted(os.path.basename(p)
                      for p in glob.glob(os.path.join(self.records, "sales-*.csv")))

    def record(self, day):
        return record_lines(os.path.join(self.records, "sales-%s.csv" % day))

    def page(self, day):
        with open(os.path.join(self.records, "takings-%s.html" % day), encoding="utf-8") as f:
            return f.read()

    def sales_in(self, day):
        """The day's `sale` lines as (number, tender, paid, change)."""
        return [(l[0], l[7], l[8], l[9]) for l in self.record(day) if l[1] == "sale"]

    def all_sale_lines(self):
        return sum(1 for name in self.day_files()
                   for l in record_lines(os.path.join(self.records, name)) if l[1] == "sale")

    # ---- the main window

    def show_tab(self, name):
        tabs = self.app.find("SSTab1")
        if tabs.get_name() == name:
            return
        for i in range(tabs.get_child_count()):
            tab = tabs.get_child_at_index(i)
            if tab.get_name() == name:
                x, y, w, h = self.app.extents(tab)
                self.desk.click_at(x + w // 2, y + h // 2)
                wait_until(lambda: self.app.find("SSTab1").get_name() == name, what="tab " + name)
                return
        self.fail("no tab " + name)

    def wait_for(self, read, wanted, what):
        """Waits until read() gives wanted; fails with what it gave last."""
        last = []

        def settled():
            last[:] = [read()]
            return last[0] == wanted
        try:
            wait_until(settled, what=what)
        except harness.DesktopError:
            self.fail("%s: wanted %r, shown %r" % (what, wanted, last[0] if last else None))

    def titles(self):
        return [n for _r, n in self.app.windows()]

    def answer_prompt(self, title, answer):
        """Waits for the text prompt with this title, types the answer and presses Return."""
        wait_until(lambda: title in self.titles(), what="prompt " + title)
        wait_until(lambda: self.app.focused(title) is not None, what="the focus in " + title)

        def entry_focused():
            focused = self.app.focused(title)
            return focused is not None and focused.get_role_name() in ("text", "entry")
        # A first key typed before the entry line has the focus is lost.
        wait_until(entry_focused, what="the entry line of " + title)
        if answer:
            self.desk.type(answer)
        self.desk.key("Return")
        wait_until(lambda: title not in self.titles(), what="prompt %s to close" % title)

    def load(self):
        with open(os.path.join(self.data, "days.dat"), "w", newline="") as f:
            f.write(inventory_file(ITEMS, tax="8"))
        self.show_tab("Edit Inventory")
        self.app.click("cmdLoad")
        self.answer_prompt("Load Inventory", "days.dat")
        wait_until(lambda: len(self.app.items("lstInv")) == len(ITEMS), what="the load")

    def sell(self, *codes, coupon=None, paid=None, tender=None):
        """Rings up codes by the barcode box, Done, an optional coupon taken off and amount
        paid, then New; returns once the sale's line is in the record. tender: the final
        tender the panel must show before New."""
        app, d = self.app, self.desk
        before = self.all_sale_lines()
        self.show_tab("Purchase")
        app.click("txtPurchase")
        d.key("End", "shift+Home", "BackSpace")  # the last code found stays in the box
        d.type("".join(code + "\n" for code in codes), delay=3)
        wait_until(lambda: len(app.items("lstGrocName", texts=False)) == len(codes),
                   what="%d lines" % len(codes))
        app.click("cmdDone")
        wait_until(lambda: app.text("txtTender"), what="the tender")
        if coupon:
            app.click("cmdSubtract")
            self.answer_prompt("Subtract", coupon)
        if tender:
            self.wait_for(lambda: app.text("txtTender"), tender, "the final tender")
        if paid:
            app.click("txtPaid")
            d.key("End", *["BackSpace"] * 12)
            d.type(paid)
            app.click("cmdChange")
            wait_until(lambda: "Change" in self.titles(), what="the change window")
            app.click("cmdok", "Change")
            wait_until(lambda: "Change" not in self.titles(), what="the change window to close")
        app.click("cmdNew")
        self.answer_prompt("Delete All?", "yes")
        wait_until(lambda: self.all_sale_lines() == before + 1, what="the sale in the record")

    # ---- the day window

    def open_day_window(self):
        if DAY_WINDOW not in self.titles():
            self.show_tab("Edit Inventory")
            self.desk.key("F9")
        wait_until(lambda: DAY_WINDOW in self.titles(), what="the day window")
        self.app.move_window(DAY_WINDOW, 780, 40)
        wait_until(lambda: self.app.focused(DAY_WINDOW) is not None, what="the day window's focus")

    def day_labels(self):
        """The day window's heading and its figures by their captions: {"Float:": "$ 0.00"...}."""
        window = self.app.window(DAY_WINDOW)
        window.clear_cache()
        labels, stack = [], [window]
        role = self.app.Atspi.Role.LABEL
        while stack:
            acc = stack.pop()
            acc.clear_cache()
            if acc.get_role() == role:
                labels.append((self.app.extents(acc), acc.get_name() or ""))
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        shown = {"heading": min(labels, key=lambda l: l[0][1])[1]}
        for (x, y, _w, _h), caption in labels:
            if not caption.endswith(":"):
                continue
            beside = [(lx, text) for (lx, ly, _lw, _lh), text in labels
                      if abs(ly - y) <= 3 and lx > x]
            if beside:
                shown[caption] = min(beside)[1]
        return shown

    def wait_heading(self, heading):
        self.wait_for(lambda: self.day_labels()["heading"], heading, "the day window's heading")

    def count_and_close(self, counted, expected, verdict, day, pieces=()):
        """Types the counted total, or the pieces ((box, how many), ...) when given, checks the
        window's figures, closes the day with "yes" and returns once the close is in the day's
        record."""
        app = self.app
        self.open_day_window()
        for box, text in pieces or [("txtCounted", counted)]:
            app.click(box, DAY_WINDOW)
            self.desk.type(text)
        self.wait_for(lambda: self.day_labels().get("Difference:"), verdict, "the difference")
        shown = self.day_labels()
        self.assertEqual((shown["Expected:"], shown["Counted:"]),
                         (dollars(expected), dollars(counted)))
        app.click("cmdCloseDay", DAY_WINDOW)
        self.answer_prompt("Close the Day", "yes")
        wait_until(lambda: any(l[1] == "close" for l in self.record(day)),
                   what="the close in the record")
        wait_until(lambda: ", closed: " in self.day_labels()["heading"], what="closed heading")
        return self.day_labels()

    def assert_closed(self, day, counted, expected, verdict, sales, count="typed"):
        """The close line, and the final page: the count, the verdict, the final mark."""
        closes = [(Decimal(l[3]), Decimal(l[5]), l[11]) for l in self.record(day)
                  if l[1] == "close"]
        self.assertEqual(closes, [(Decimal(expected), Decimal(counted), count)])
        page = self.page(day)
        self.assertIn('<meta name="tillwick-page" content="final">', page)
        self.assertIn("this page is final", page)
        self.assertRegex(page, r"<th scope=\"row\">Sales</th><td>%d</td>" % sales)
        for label, amount in (("Expected in the drawer", expected), ("Counted", counted)):
            self.assertRegex(page, r"<th scope=\"row\">%s</th><td>%s</td>"
                             % (label, re.escape(on_page(amount))))
        self.assertRegex(page, r'<td id="over-short"[^>]*>%s</td>' % re.escape(verdict))


class ClockAheadThenPutRight(DayCase):
    START = "2026-12-14 10:00:00"  # a day ahead of the true date, the 13th

    def test_one_day_file_holds_the_sales_on_both_sides_of_the_fix(self):
        self.start()
        self.sell(MILK, tender="$ 2.69")
        self.set_clock("2026-12-13 10:05:00")
        self.sell(BREAD)
        self.sell(TEA)
        self.sell(MILK, BREAD, tender="$ 3.77")
        # The day took the date of its first line and stays the one open day.
        self.assertEqual(self.day_files(), ["sales-2026-12-14.csv"])
        self.assertEqual(self.sales_in("2026-12-14"),
                         [("1", "2.69", "", ""), ("2", "1.08", "", ""), ("3", "4.31", "", ""),
                          ("4", "3.77", "", "")])
        times = [l[10][:10] for l in self.record("2026-12-14") if l[1] == "sale"]
        self.assertEqual(times, ["2026-12-14"] + ["2026-12-13"] * 3)

        cash = Decimal("2.69") + Decimal("1.08") + Decimal("4.31") + Decimal("3.77")  # 11.85
        self.open_day_window()
        self.wait_heading("Day of 2026-12-14, open: 4 sales")
        shown = self.day_labels()
        self.assertEqual((shown["Float:"], shown["Cash taken:"], shown["Expected:"]),
                         ("$ 0.00", dollars(cash), dollars(cash)))
        shown = self.count_and_close("11.85", cash, "even", "2026-12-14")
        self.assertEqual(shown["heading"], "Day of 2026-12-14, closed: 4 sales")
        self.assertEqual((shown["Counted:"], shown["Difference:"]), ("$ 11.85", "even"))
        self.assert_closed("2026-12-14", "11.85", cash, "even", 4)
        self.assertEqual(self.day_files(), ["sales-2026-12-14.csv"])


class FloatTheEveningBefore(DayCase):
    START = "2026-12-10 20:50:00"  # a Thursday

    def test_a_float_after_the_close_goes_with_the_next_mornings_sales(self):
        self.start()
        self.sell(TEA)
        self.set_clock("2026-12-10 21:00:00")
        self.count_and_close("4.31", Decimal("4.31"), "even", "2026-12-10")

        self.set_clock("2026-12-10 21:05:00")
        self.app.click("cmdFloat", DAY_WINDOW)
        self.answer_prompt("Opening Float", "50")
        self.wait_heading("Day of 2026-12-10 (2nd day), open: 0 sales")
        self.assertEqual(self.day_files(), ["sales-2026-12-10-2.csv", "sales-2026-12-10.csv"])

        self.set_clock("2026-12-11 08:30:00")  # Friday
        self.sell(MILK)
        self.sell(BREAD, TEA)  # 4.99 * 1.08 = 5.3892 -> 5.39
        # The day the float opened is Friday's now.
        self.assertEqual(self.day_files(), ["sales-2026-12-10.csv", "sales-2026-12-11.csv"])
        friday = self.record("2026-12-11")
        self.assertEqual([(l[1], l[5]) for l in friday if l[1] == "float"], [("float", "50")])
        self.assertEqual(self.sales_in("2026-12-11"),
                         [("1", "2.69", "", ""), ("2", "5.39", "", "")])
        self.assertEqual(self.sales_in("2026-12-10"), [("1", "4.31", "", "")])

        self.set_clock("2026-12-11 12:00:00")
        self.report("2026-12-11")
        page = self.page("2026-12-11")
        self.assertNotIn("tillwick-page", page)
        self.assertIn("<th scope=\"row\">Opening float</th><td>%s</td>" % on_page(50), page)
        self.assertIn("<th scope=\"row\">Cash taken</th><td>%s</td>" % on_page("8.08"), page)
        self.assertIn("<th scope=\"row\">Expected in the drawer</th><td>%s</td>"
                      % on_page("58.08"), page)

        self.set_clock("2026-12-11 21:00:00")
        self.open_day_window()
        self.wait_heading("Day of 2026-12-11, open: 2 sales")
        shown = self.day_labels()
        self.assertEqual((shown["Float:"], shown["Cash taken:"], shown["Expected:"]),
                         ("$ 50.00", "$ 8.08", "$ 58.08"))
        shown = self.count_and_close("58.08", Decimal("58.08"), "even", "2026-12-11")
        self.assertEqual(shown["heading"], "Day of 2026-12-11, closed: 2 sales")
        self.assert_closed("2026-12-11", "58.08", Decimal("58.08"), "even", 2)
        # Thursday's final page stays as its close wrote it.
        self.assert_closed("2026-12-10", "4.31", Decimal("4.31"), "even", 1)


class OpenForTwoNights(DayCase):
    START = "2026-12-10 14:00:00"

    def test_the_next_start_asks_and_yes_counts_and_closes_the_old_day(self):
        self.start()
        self.sell(MILK)
        self.sell(TEA, TEA)  # 7.98 * 1.08 = 8.6184 -> 8.62
        self.quit()

        self.set_clock("2026-12-12 09:00:00")
        self.start(inventory=False)
        wait_until(lambda: "Day Still Open" in self.titles(), what="the Day Still Open prompt")
        asked = " ".join(texts_in(self.app.window("Day Still Open")))
        self.assertIn("The day of 2026-12-10 is still open (2 sales, $ 11.31 cash taken)", asked)
        self.answer_prompt("Day Still Open", "yes")
        self.open_day_window()
        self.wait_heading("Day of 2026-12-10, open: 2 sales")
        cash = Decimal("2.69") + Decimal("8.62")  # 11.31
        shown = self.count_and_close("11.21", cash, "$ 0.10 short", "2026-12-10")
        self.assertEqual(shown["heading"], "Day of 2026-12-10, closed: 2 sales")
        self.assertEqual(self.day_files(), ["sales-2026-12-10.csv"])
        self.assert_closed("2026-12-10", "11.21", cash, "$&nbsp;0.10 short", 2)
        close = [l for l in self.record("2026-12-10") if l[1] == "close"][0]
        self.assertTrue(close[10].startswith("2026-12-12T09:"), close[10])
        self.assertIn("Closed on 2026-12-12 at 09:", self.page("2026-12-10"))
        self.screenshot("days-closed.png")

    def screenshot(self, name):
        """The screen as it is, for a person to look at; nothing when Gdk is not there."""
        folder = os.environ.get("TILLWICK_DESKTOP_OUT") or os.path.join(harness.REPO, "build",
                                                                        "default")
        out = os.path.join(folder if os.path.isdir(folder) else self.desk.tmp, name)
        try:
            import gi
            gi.require_version("Gdk", "3.0")
            from gi.repository import Gdk
            display = Gdk.Display.open(self.desk.display)
            root = display.get_default_screen().get_root_window()
            shot = Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())
            shot.savev(out, "png", [], [])
            print("screenshot: " + out, file=sys.stderr)
        except (ImportError, ValueError, AttributeError) as e:
            print("no screenshot: %s" % e, file=sys.stderr)


class PageAtNoon(DayCase):
    START = "2026-12-15 11:30:00"

    def test_the_close_writes_the_final_page_over_the_one_looked_at(self):
        self.start()
        self.sell(MILK)
        self.sell(BREAD)
        self.set_clock("2026-12-15 12:00:00")
        self.report()  # the day the books show: the open one
        noon = self.page("2026-12-15")
        self.assertNotIn("tillwick-page", noon)
        self.assertIn("<th scope=\"row\">Sales</th><td>2</td>", noon)
        self.assertIn("<th scope=\"row\">Cash taken</th><td>%s</td>" % on_page("3.77"), noon)

        self.set_clock("2026-12-15 15:10:00")
        self.sell(TEA)
        self.sell(MILK, TEA, tender="$ 7")  # 6.48 * 1.08 = 6.9984 -> 7
        cash = Decimal("2.69") + Decimal("1.08") + Decimal("4.31") + Decimal("7.00")  # 15.08
        shown = self.count_and_close("14.68", cash, "$ 0.40 short", "2026-12-15")
        self.assertEqual(shown["heading"], "Day of 2026-12-15, closed: 4 sales")
        self.assert_closed("2026-12-15", "14.68", cash, "$&nbsp;0.40 short", 4)
        page = self.page("2026-12-15")
        hours = re.findall(r"<tr><td>(\d\d):00</td><td class=\"n\">(\d+)</td>", page)
        self.assertEqual(hours, [("11", "2"), ("15", "2")])
        self.assertEqual(self.day_files(), ["sales-2026-12-15.csv"])

        # A sale after the close, on the same date, opens the date's second day, which the
        # window, Open Page and the report each reach by its name.
        self.set_clock("2026-12-15 17:00:00")
        self.sell(BREAD)
        self.wait_heading("Day of 2026-12-15 (2nd day), open: 1 sale")
        self.assertEqual(self.day_files(), ["sales-2026-12-15-2.csv", "sales-2026-12-15.csv"])
        self.assertEqual(self.sales_in("2026-12-15-2"), [("1", "1.08", "", "")])
        out = self.report("2026-12-15-2")
        self.assertIn("takings-2026-12-15-2.html", out)
        second = self.page("2026-12-15-2")
        self.assertIn("its name is 2026-12-15-2", second)
        self.assertIn("<th scope=\"row\">Cash taken</th><td>%s</td>" % on_page("1.08"), second)
        self.assertEqual(self.page("2026-12-15"), page)  # the first day's final page, kept
        out = self.report("2026-12-15")
        self.assertIn("takings-2026-12-15..2026-12-15.html", out)
        with open(os.path.join(self.records, "takings-2026-12-15..2026-12-15.html"),
                  encoding="utf-8") as f:
            both = f.read()
        self.assertIn('<a href="takings-2026-12-15.html">', both)
        self.assertIn('<a href="takings-2026-12-15-2.html">', both)


class CentsInTheDrawer(DayCase):
    START = "2026-12-16 10:00:00"

    def test_a_fraction_of_a_cent_and_a_sale_paid_short(self):
        self.start()
        # 1.08 - 0.125 = 0.955: the drawer takes 0.96 (half a cent rounds up).
        self.sell(BREAD, coupon="0.125", tender="$ 0.955")
        # 2.69 tendered, 2.50 paid: the drawer takes 2.50, short by 0.19.
        self.sell(MILK, paid="2.50", tender="$ 2.69")
        self.assertEqual(self.sales_in("2026-12-16"),
                         [("1", "0.955", "", ""), ("2", "2.69", "2.5", "-0.19")])
        cash = Decimal("0.96") + Decimal("2.50")  # 3.46
        self.open_day_window()
        self.wait_heading("Day of 2026-12-16, open: 2 sales")
        shown = self.day_labels()
        self.assertEqual((shown["Cash taken:"], shown["Expected:"]), ("$ 3.46", "$ 3.46"))
        # Counted by coin: 3 ones, a quarter, 2 dimes and a penny.
        self.count_and_close("3.46", cash, "even", "2026-12-16", pieces=(
            ("txtOnes", "3"), ("txtQuarters", "1"), ("txtDimes", "2"), ("txtPennies", "1")))
        self.assert_closed("2026-12-16", "3.46", cash, "even", 2,
                           count="1x3 0.25x1 0.10x2 0.01x1")
        page = self.page("2026-12-16")
        self.assertIn("Counted by note and coin: 1 × 3, 0.25 × 1, 0.10 × 2, 0.01 × 1.", page)
        self.assertIn("1 sale was paid short by %s in all" % on_page("0.19"), page)
        short = re.search(r'<table id="paid-short">.*?</table>', page, re.S)
        self.assertIsNotNone(short, "no Paid short table")
        rows = re.findall(r"<tr><td class=\"n\">(\d+)</td><td>[\d:]+</td>"
                          r"<td class=\"n\">([^<]*)</td><td class=\"n\">([^<]*)</td>"
                          r"<td class=\"n\">([^<]*)</td></tr>", short.group(0))
        self.assertEqual([tuple(html.unescape(c) for c in r) for r in rows],
                         [("2", "$\xa02.69", "$\xa02.50", "$\xa00.19")])


if __name__ == "__main__":
    if not FAKETIME:
        print("skipped: libfaketime is not installed")
        sys.exit(77)
    unittest.main(verbosity=2)
