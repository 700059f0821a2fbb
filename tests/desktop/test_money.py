#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The seller's money on a real X server: the register started in a German and in a Swiss French
desktop locale, a sale rung up, paid and ended with real keys, amounts read back through AT-SPI
as the locale writes them, and the day's record checked. Every figure is worked out by hand in
the comments beside it.

Each case has a data folder of its own. The program speaks the desktop's language, so controls
are found by their accessible names in it (harness.Texts reads them from the translations).
TILLWICK_DESKTOP_OUT names the folder for the screenshots of the German Purchase tab after Done
and of its change window (default: build/default).
"""

import glob
import json
import os
import re
import sys
import unittest
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Desktop, wait_until  # noqa: E402
from test_desktop import inventory_file, record_lines, texts_in  # noqa: E402

harness.CONTROLS.setdefault("cmdok", ("push button", "OK"))

NBSP = "\u00a0"  # between an amount and its currency sign, as the locales write it
DAY_WINDOW = "Sales of the Day"

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop()


def tearDownModule():
    DESKTOP.close()


def euro(text):
    """An amount as German writes euros: "3,65 €"."""
    return text + NBSP + "€"


def franc(text):
    """An amount as Swiss French writes francs: "7,10 CHF"."""
    return text + NBSP + "CHF"


class MoneyCase(unittest.TestCase):
    """One register in a locale, on a data folder of its own."""

    LANG = None
    LANGUAGE = None
    SPEAKS = None  # the translation the program speaks
    SETTINGS = None  # the settings file's object, or None for no file

    def setUp(self):
        self.desk = DESKTOP
        self.folder = os.path.join(self.desk.tmp, type(self).__name__)
        self.data = os.path.join(self.folder, "Tillwick")
        self.records = os.path.join(self.data, "records")
        os.makedirs(self.data)
        if self.SETTINGS is not None:
            with open(os.path.join(self.data, ".tillwick-settings.json"), "w") as f:
                json.dump(self.SETTINGS, f)
        env = {"XDG_DATA_HOME": self.folder, "LANG": self.LANG, "LANGUAGE": self.LANGUAGE}
        self.app = self.desk.start_app(env=env, language=self.SPEAKS)
        self.tr = self.app.tr
        self.app.move_window("Tillwick", 0, 200)

    def tearDown(self):
        self.app.quit()

    # ---- windows and prompts

    def titles(self):
        return [n for _r, n in self.app.windows()]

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
        self.fail("no tab %r among %s" % (name, [tabs.get_child_at_index(i).get_name()
                                                 for i in range(tabs.get_child_count())]))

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

    def answer_prompt(self, title, answer, asks=None):
        """Waits for the prompt with this title and its entry line's focus, checks that its text
        holds asks, types the answer and presses Return."""
        wait_until(lambda: title in self.titles(), what="prompt %r among %s" % (title,
                                                                               self.titles()))

        def entry_focused():
            focused = self.app.focused(title)
            return focused is not None and focused.get_role_name() in ("text", "entry")
        wait_until(entry_focused, what="the entry line of " + title)
        if asks:
            self.assertIn(asks, " ".join(texts_in(self.app.window(title))))
        self.desk.type(answer)
        self.desk.key("Return")
        wait_until(lambda: title not in self.titles(), what="prompt %s to close" % title)

    def retype(self, box, text, window=None):
        """Clicks a box, empties it and types text."""
        self.app.click(box, window)
        self.desk.key("End", "shift+Home", "BackSpace")
        self.desk.type(text)

    def labels(self, window=None):
        """The labels of a window as ((x, y), name), top to bottom, left to right."""
        found, stack = [], [self.app.window(window)]
        while stack:
            acc = stack.pop()
            acc.clear_cache()
            if acc.get_role() == self.app.Atspi.Role.LABEL:
                x, y, _w, _h = self.app.extents(acc)
                found.append(((y, x), acc.get_name() or ""))
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        return [name for _at, name in sorted(found)]

    def beside(self, window, caption):
        """The label to the right of the caption in window."""
        placed, stack = [], [self.app.window(window)]
        while stack:
            acc = stack.pop()
            acc.clear_cache()
            if acc.get_role() == self.app.Atspi.Role.LABEL and \
                    acc.get_state_set().contains(self.app.Atspi.StateType.SHOWING):
                placed.append((self.app.extents(acc), acc.get_name() or ""))
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        for (x, y, _w, _h), name in placed:
            if name == caption:
                right = [(lx, text) for (lx, ly, _lw, _lh), text in placed
                         if abs(ly - y) <= 3 and lx > x]
                return min(right)[1] if right else None
        return None

    # ---- the sale

    def add_items(self, rows):
        """Types each (name, price, quantity, barcode) into Edit Inventory and adds it."""
        self.show_tab(self.tr("Edit Inventory"))
        for n, (name, price, quantity, barcode) in enumerate(rows, 1):
            for box, text in (("txtItemName", name), ("txtItemPrice", price),
                              ("txtItemQ", quantity), ("txtItemBar", barcode)):
                self.retype(box, text)
            self.app.click("cmdAdd")
            wait_until(lambda: len(self.app.items("lstInv", texts=False)) == n,
                       what="item %d added" % n)

    def load_items(self, rows, tax):
        with open(os.path.join(self.data, "items.dat"), "w", newline="") as f:
            f.write(inventory_file(rows, tax))
        self.show_tab(self.tr("Edit Inventory"))
        self.app.click("cmdLoad")
        self.answer_prompt(self.tr("Load Inventory"), "items.dat")
        wait_until(lambda: len(self.app.items("lstInv", texts=False)) == len(rows),
                   what="the load")

    def ring_up(self, *codes):
        self.show_tab(self.tr("Purchase"))
        self.app.click("txtPurchase")
        self.desk.type("".join(code + "\n" for code in codes), delay=3)
        wait_until(lambda: len(self.app.items("lstGrocName", texts=False)) == len(codes),
                   what="%d lines" % len(codes))

    def rounding_shown(self):
        """What lblRounding shows, through AT-SPI: the label right of the tender's caption."""
        return self.beside(None, self.tr("Final Tender:"))

    def compute_change(self, paid):
        """Types the amount paid, Compute Change; returns the change window's figures (its labels
        in reading order) and lines, then closes it with OK."""
        self.retype("txtPaid", paid)
        self.app.click("cmdChange")
        title = self.tr("Change", "tillwick::ChangeWindow")
        wait_until(lambda: title in self.titles(), what="the change window")
        wait_until(lambda: self.app.items("lstChange", title, texts=False),
                   what="the change lines")
        shown = self.labels(title), [i["text"] for i in self.app.items("lstChange", title)]
        if getattr(self, "SHOTS", False):
            self.screenshot("money-change-%s.png" % self.SPEAKS)
        self.app.click("cmdok", title)
        wait_until(lambda: title not in self.titles(), what="the change window to close")
        return shown

    def new_sale(self):
        """New, answered with the language's "yes"; returns once the sale is in the record."""
        self.app.click("cmdNew")
        yes = self.tr("yes", "tillwick::Sale")
        self.answer_prompt(self.tr("Delete All?", "tillwick::Sale"), yes,
                           asks=self.quoted(yes))
        wait_until(lambda: [l for l in self.record() if l[1] == "sale"], what="the sale line")

    def rounded(self, amount):
        """The cash rounding as lblRounding shows it: "Rounded -0,02 €" in the program's
        language."""
        return self.tr("Rounded %1", "tillwick::Sale").replace("%1", amount)

    def quoted(self, word):
        """A word in the quotes of the program's language, as a prompt asks for it."""
        return {"de": "„%s“", "fr": "« %s »"}.get(self.SPEAKS, "'%s'") % word

    # ---- the record

    def record(self):
        """The lines of the one day file (the first sale of a fresh data folder opens it)."""
        paths = glob.glob(os.path.join(self.records, "sales-*.csv"))
        self.assertLessEqual(len(paths), 1, paths)
        return record_lines(paths[0]) if paths else []

    def assert_day_currency(self, code):
        record = self.record()
        self.assertEqual((record[0][0], record[0][1], record[0][2]), ("0", "currency", code),
                         "the first line after the header")
        self.assertEqual(sum(1 for l in record if l[1] == "currency"), 1)

    def sale_line(self):
        """The sale line's tax, total, coupon (the rounding), tender, paid and change."""
        sales = [l for l in self.record() if l[1] == "sale"]
        self.assertEqual(len(sales), 1, sales)
        l = sales[0]
        return (Decimal(l[4]), Decimal(l[5]), Decimal(l[6]), Decimal(l[7]), Decimal(l[8]),
                Decimal(l[9]))

    def screenshot(self, name):
        """The screen as it is, for a person to look at."""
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


class EurosInGerman(MoneyCase):
    """A German desktop: the euro from the locale; the settings turn cash rounding on and hold
    no 1- and 2-cent coins nor notes above 50 €."""

    LANG, LANGUAGE, SPEAKS = "de_DE.UTF-8", "de", "de"
    HELD = ["50", "20", "10", "5", "2", "1", "0.50", "0.20", "0.10", "0.05"]
    SETTINGS = {"cashRounding": True, "held": HELD}
    SHOTS = True

    def test_a_sale_with_a_coupon_rounded_to_five_cents_paid_and_counted_in_euros(self):
        app = self.app
        # The register speaks German: the tab in front, a button.
        self.assertEqual(app.find("SSTab1").get_name(), "Bestand bearbeiten")
        self.assertEqual(app.find("cmdAdd").get_name(), "Neuer Artikel")
        self.assertEqual(self.titles(), ["Tillwick"])  # the settings were read without a word

        self.add_items([("Milch", "1,49", "5", "11"), ("Brot", "2,35", "5", "22")])
        self.assertEqual([i["text"] for i in app.items("lstPrices")], ["1,49", "2,35"])

        self.show_tab(self.tr("Purchase"))
        self.retype("txtTax", "8,5")
        self.ring_up("11", "22")
        # 1.49 + 2.35 = 3.84; with 8.5 % tax 3.84 * 1.085 = 4.1664 -> 4.17
        self.wait_for(lambda: app.text("txtTotal"), euro("4,17"), "the total")
        self.assertEqual([i["text"] for i in app.items("lstGrocPrice")], ["1,49", "2,35"])

        app.click("cmdDone")
        # 4.17 to 0.05: 4.15 (0.02 down) rather than 4.20 (0.03 up)
        self.wait_for(lambda: app.text("txtTender"), euro("4,15"), "the tender at Done")
        self.wait_for(self.rounding_shown, self.rounded(euro("-0,02")), "the rounding at Done")
        self.screenshot("money-purchase-de.png")
        app.click("cmdSubtract")
        self.answer_prompt(self.tr("Subtract", "tillwick::Sale"), "0,50")
        # 4.17 - 0.50 = 3.67; to 0.05: 3.65, again 0.02 down
        self.wait_for(lambda: app.text("txtTender"), euro("3,65"), "the rounded tender")
        self.assertEqual(self.rounding_shown(), self.rounded(euro("-0,02")))

        figures, lines = self.compute_change("50,40")
        # 50.40 - 3.65 = 46.75 = 2 x 20 + 5 + 1 + 0.50 + 0.20 + 0.05, of the pieces held
        self.assertEqual(lines, ["2 × " + euro("20"), "1 × " + euro("5"), "1 × " + euro("1"),
                                 "1 × " + euro("0,50"), "1 × " + euro("0,20"),
                                 "1 × " + euro("0,05")])
        self.assertIn(euro("50,40"), figures)  # paid
        self.assertIn(euro("3,65"), figures)  # the cash due
        self.assertIn(euro("46,75"), figures)  # the change
        self.new_sale()

        self.assert_day_currency("EUR")
        # tax 8.5, total 4.17, rounding -0.02, the exact tender 3.67, paid 50.40, change 46.75
        self.assertEqual(self.sale_line(), (Decimal("8.5"), Decimal("4.17"), Decimal("-0.02"),
                                            Decimal("3.67"), Decimal("50.40"), Decimal("46.75")))
        coupons = [Decimal(l[6]) for l in self.record() if l[1] == "coupon"]
        self.assertEqual(coupons, [Decimal("-0.50")])

        self.count_and_close()

    def count_and_close(self):
        app, title = self.app, self.tr(DAY_WINDOW)
        self.show_tab(self.tr("Edit Inventory"))
        self.desk.key("F9")
        wait_until(lambda: title in self.titles(), what="the day window")
        self.app.move_window(title, 780, 40)
        wait_until(lambda: app.focused(title) is not None, what="the day window's focus")
        # One box for each piece held, in the order held.
        boxes = self.piece_boxes(title)
        self.assertEqual([piece for piece, _box in boxes],
                         [euro(p) for p in ("50", "20", "10", "5", "2", "1", "0,50", "0,20",
                                            "0,10", "0,05")])
        # The drawer holds the cash due, 3.65 = 2 + 1 + 0.50 + 0.10 + 0.05.
        counts = {euro("2"): "1", euro("1"): "1", euro("0,50"): "1", euro("0,10"): "1",
                  euro("0,05"): "1"}
        for piece, box in boxes:
            if piece in counts:
                x, y, w, h = app.extents(box)
                self.desk.click_at(x + w // 2, y + h // 2)
                app.wait_idle()
                self.desk.type(counts[piece])
        in_day = "tillwick::sales::DayWindow"
        self.wait_for(lambda: self.beside(title, self.tr("Difference:")),
                      self.tr("even", in_day), "the difference")
        self.assertEqual([self.beside(title, self.tr(c)) for c in ("Cash taken:", "Expected:",
                                                                   "Counted:")],
                         [euro("3,65")] * 3)

        app.click("cmdCloseDay", title)
        yes = self.tr("yes", in_day)
        self.answer_prompt(self.tr("Close the Day"), yes, asks=self.quoted(yes))
        wait_until(lambda: [l for l in self.record() if l[1] == "close"], what="the close line")
        closes = [(Decimal(l[3]), Decimal(l[5]), l[11]) for l in self.record() if l[1] == "close"]
        # expected 3.65, counted 3.65, the count by piece
        self.assertEqual(closes, [(Decimal("3.65"), Decimal("3.65"),
                                   "2x1 1x1 0.50x1 0.10x1 0.05x1")])

    def piece_boxes(self, window):
        """The count boxes of the day window as (piece, box), each box found beside its label
        (the label names the piece: "0,50 €"), in reading order."""
        labels, boxes, stack = [], [], [self.app.window(window)]
        atspi = self.app.Atspi
        while stack:
            acc = stack.pop()
            acc.clear_cache()
            if acc.get_role() == atspi.Role.LABEL and "showing" in self.app.states(acc):
                labels.append((self.app.extents(acc), acc.get_name() or ""))
            elif acc.get_role() == atspi.Role.TEXT and "showing" in self.app.states(acc):
                boxes.append((self.app.extents(acc), acc))
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        found = []
        for (x, y, w, _h), name in labels:
            right = [(bx, bacc) for (bx, by, _bw, _bh), bacc in boxes
                     if abs(by - y) <= 8 and x + w <= bx <= x + w + 40]
            if right and re.fullmatch(r"[\d,]+" + NBSP + "€", name):
                found.append(((y, x), name, min(right, key=lambda r: r[0])[1]))
        return [(name, box) for _at, name, box in sorted(found, key=lambda f: f[0])]


class FrancsInSwissFrench(MoneyCase):
    """A Swiss French desktop and no settings: the franc from the locale, cash rounded to 0.05
    as the franc always is."""

    LANG, LANGUAGE, SPEAKS = "fr_CH.UTF-8", None, "fr"

    def test_a_sale_rounded_to_five_centimes_and_its_change_in_francs(self):
        app = self.app
        self.assertEqual(app.find("SSTab1").get_name(), "Modifier le stock")
        self.load_items([("Café", "4.20", "9", "31"), ("Pain", "2.35", "9", "32")], tax="8.1")
        self.ring_up("31", "32")
        # 4.20 + 2.35 = 6.55; with 8.1 % tax 6.55 * 1.081 = 7.08055 -> 7.08
        self.wait_for(lambda: app.text("txtTotal"), franc("7,08"), "the total")
        app.click("cmdDone")
        # 7.08 to 0.05: 7.10 (0.02 up) rather than 7.05 (0.03 down)
        self.wait_for(lambda: app.text("txtTender"), franc("7,10"), "the rounded tender")
        self.wait_for(self.rounding_shown, self.rounded(franc("+0,02")), "the rounding")

        figures, lines = self.compute_change("20,00")
        # 20.00 - 7.10 = 12.90 = 10 + 2 + 0.50 + 2 x 0.20
        self.assertEqual(lines, ["1 × " + franc("10"), "1 × " + franc("2"),
                                 "1 × " + franc("0,50"), "2 × " + franc("0,20")])
        self.assertIn(franc("12,90"), figures)
        self.new_sale()

        self.assert_day_currency("CHF")
        # tax 8.1, total 7.08, rounding +0.02, the exact tender 7.08, paid 20, change 12.90
        self.assertEqual(self.sale_line(), (Decimal("8.1"), Decimal("7.08"), Decimal("0.02"),
                                            Decimal("7.08"), Decimal("20"), Decimal("12.90")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
