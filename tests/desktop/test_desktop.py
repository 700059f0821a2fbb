#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The register on a real X server: keys, clicks and the clipboard go through the X server,
results are read through AT-SPI. Each group starts one program; see harness.py."""

import datetime
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Desktop, wait_until  # noqa: E402

FILTERED_BOXES = {
    # object name: tab it is on
    "txtItemPrice": "Edit Inventory",
    "txtItemQ": "Edit Inventory",
    "txtItemBar": "Edit Inventory",
    "txtPurchase": "Purchase",
    "txtTax": "Purchase",
    "txtPaid": "Purchase",
}


def inventory_file(rows, tax="8"):
    """The text of an inventory file holding rows of (name, price, quantity, barcode)."""
    lines = ["[ListCount]", "ListCount=%d" % len(rows), "[Tax]", "Tax=" + tax]
    for k, (name, price, quantity, barcode) in enumerate(rows):
        lines += ["[Item%d]" % k, "ItemName=" + name, "ItemPrice=" + price,
                  "ItemQuantity=" + quantity, "ItemBarcode=" + barcode]
    return "\r\n".join(lines) + "\r\n"


DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop()


def tearDownModule():
    DESKTOP.close()


def texts_in(window):
    """The names of everything in a window, as a screen reader would read them."""
    texts, stack = [], [window]
    while stack:
        acc = stack.pop()
        texts.append(acc.get_name())
        stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
    return [t for t in texts if t]


class RegisterCase(unittest.TestCase):
    """One program for the whole group, on the one desktop of the run."""

    @classmethod
    def setUpClass(cls):
        cls.desk = DESKTOP
        cls.app = cls.desk.start_app()
        cls.desk.reset_bells()

    @classmethod
    def tearDownClass(cls):
        cls.app.quit()

    # ---- helpers

    def show_tab(self, name):
        tabs = self.app.find("SSTab1")
        for i in range(tabs.get_child_count()):
            tab = tabs.get_child_at_index(i)
            if tab.get_name() == name:
                x, y, w, h = self.app.extents(tab)
                self.desk.click_at(x + w // 2, y + h // 2)
                wait_until(lambda: self.app.find("SSTab1").get_name() == name, what="tab " + name)
                return
        self.fail("no tab " + name)

    def assert_no_message(self):
        windows = self.app._frames(self.app.accessible)
        self.assertEqual(len(windows), 1, "a window other than the main one is open: %s"
                         % [texts_in(w) for w in windows[1:]])

    def answer_prompt(self, title, answer):
        """Waits for the text prompt with this title and its entry line's focus, types the answer
        and presses Return. (Typing as soon as the window shows lost a first key under load.)"""
        wait_until(lambda: title in [n for _r, n in self.app.windows()], what="prompt " + title)

        def entry_focused():
            focused = self.app.focused(title)
            return focused is not None and focused.get_role_name() in ("text", "entry")
        wait_until(entry_focused, what="the entry line of " + title)
        self.desk.type(answer)
        self.desk.key("Return")
        wait_until(lambda: title not in [n for _r, n in self.app.windows()],
                   what="prompt %s to close" % title)

    def load(self, name, rows, tax="8"):
        """Writes an inventory file to the program's data folder and loads it with the mouse."""
        folder = os.path.join(self.desk.data_home, "Tillwick")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(inventory_file(rows, tax))
        self.show_tab("Edit Inventory")
        self.app.click("cmdLoad")
        self.answer_prompt("Load Inventory", name)
        wait_until(lambda: len(self.app.items("lstInv")) == len(rows), what="the load")

    def ring_up(self, codes, delay=3):
        """Types each code and Return into the barcode box, with no pause between them."""
        self.show_tab("Purchase")
        self.app.click("txtPurchase")
        self.desk.type("".join(code + "\n" for code in codes), delay=delay)


class EditingKeysInFilteredBoxes(RegisterCase):
    """Delete, Home, End and shift-selection edit a filtered box like any text box."""

    def read(self, box):
        self.app.wait_idle()
        return self.app.text(box), self.desk.bells()

    def test_delete_and_selection_edit_every_filtered_box_without_a_beep(self):
        self.show_tab("Purchase")
        self.app.click("cmdDone")  # shows the tender panel with the paid box
        for box, tab in FILTERED_BOXES.items():
            with self.subTest(box=box):
                self.show_tab(tab)
                self.app.click(box)
                self.desk.key("End", "BackSpace", "BackSpace", "BackSpace")
                self.desk.reset_bells()
                self.desk.type("123")
                self.desk.key("Home", "Delete")
                self.assertEqual(self.read(box), ("23", 0), "Home, Delete")
                self.desk.key("End", "shift+Home", "Delete")
                self.assertEqual(self.read(box), ("", 0), "shift+Home, Delete")
        self.assert_no_message()

    def test_typed_keys_the_filter_judges(self):
        self.show_tab("Edit Inventory")
        self.app.click("txtItemPrice")
        self.desk.key("End", *["BackSpace"] * 4)
        self.desk.reset_bells()
        self.desk.type("1a2")  # a letter is refused with one beep
        self.assertEqual(self.read("txtItemPrice"), ("12", 1))
        self.desk.key("Left", "BackSpace")
        self.assertEqual(self.read("txtItemPrice"), ("2", 1))
        self.desk.key("Num_Lock")
        try:
            self.desk.key("KP_4", "KP_Decimal", "KP_5")
        finally:
            self.desk.key("Num_Lock")
        self.assertEqual(self.read("txtItemPrice"), ("4.52", 1))


class ScannerBurst(RegisterCase):
    def test_twenty_codes_at_three_milliseconds_a_key_all_ring_up(self):
        rows = [("Item %d" % i, "1.%02d" % i, "5", str(100 + i)) for i in range(20)]
        self.load("burst.dat", rows, tax="0")
        self.ring_up([barcode for _n, _p, _q, barcode in rows])
        wait_until(lambda: len(self.app.items("lstGrocName")) >= 20, 20, what="20 lines")
        self.app.wait_idle(0.3)
        names = [i["text"] for i in self.app.items("lstGrocName")]
        self.assertEqual(names, [name for name, *_ in rows])
        # 20 dollars and 0.00 + 0.01 + ... + 0.19 = 1.90
        self.assertEqual(self.app.text("txtTotal"), "$ 21.9")
        self.assertEqual(self.desk.bells(), 0)
        self.assert_no_message()


class LongSale(RegisterCase):
    """60 lines: each price stands beside its own name, and paging moves from the pick."""

    LINES = 60

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.rows = [("Item %02d" % i, "%d.%02d" % (i, i), "9", str(100 + i))
                    for i in range(cls.LINES)]

    def setUp(self):
        self.show_tab("Purchase")
        if len(self.app.items("lstGrocName", texts=False)) < self.LINES - 1:  # one deleted
            self.load("long.dat", self.rows)
            self.ring_up([barcode for *_x, barcode in self.rows])
            wait_until(lambda: len(self.app.items("lstGrocPrice")) == self.LINES, 30,
                       what="%d lines" % self.LINES)
            self.app.wait_idle(0.3)

    def columns(self):
        return (self.app.items("lstGrocName", texts=False),
                self.app.items("lstGrocPrice", texts=False))

    def selected(self):
        names, prices = self.columns()
        picked = [i["row"] for i in names if i["selected"]]
        self.assertEqual(picked, [i["row"] for i in prices if i["selected"]],
                         "the two columns select different lines")
        self.assertEqual(len(picked), 1)
        return picked[0]

    def assert_lined_up(self, when, pick_shown=True):
        """Every line shown in both columns stands on one screen line, and the pick shows
        whole in both or in neither; pick_shown: in both (the wheel and the scroll bar may
        scroll it away, ring-up, Delete Selected and the keys bring it into view)."""
        self.app.wait_idle(0.2)
        names, prices = self.columns()
        shown = [(n, p) for n, p in zip(names, prices) if n["showing"] and p["showing"]]
        self.assertTrue(shown, when + ": no line shows in both columns")
        for n, p in shown:
            self.assertEqual(n["extents"][1], p["extents"][1],
                             "%s: line %d of the names is at y %d, its price at y %d"
                             % (when, n["row"], n["extents"][1], p["extents"][1]))
        top = [min(i["row"] for i in column if i["showing"]) for column in (names, prices)]
        self.assertEqual(top[0], top[1], when + ": the top lines differ")
        row = self.selected()
        whole = []
        for column, name in ((names, "lstGrocName"), (prices, "lstGrocPrice")):
            _x, ly, _w, lh = self.app.extents(name)
            _ix, iy, _iw, ih = column[row]["extents"]
            whole.append(column[row]["showing"] and ly <= iy and iy + ih <= ly + lh)
        self.assertEqual(whole[0], whole[1], "%s: the picked line %d shows whole in one column"
                         " only (names, prices: %s)" % (when, row, whole))
        if pick_shown:
            self.assertTrue(whole[0], "%s: the picked line %d is not in view" % (when, row))

    def test_columns_line_up_after_each_way_of_scrolling(self):
        self.assert_lined_up("after ring-up")
        self.assertEqual(self.selected(), self.LINES - 1)
        for column in ("lstGrocName", "lstGrocPrice"):
            x, y, w, h = self.app.extents(column)
            self.desk.wheel(x + w // 3, y + h // 2, -3)
            self.assert_lined_up("wheel up over " + column, pick_shown=False)
            self.desk.wheel(x + w // 3, y + h // 2, 1)
            self.assert_lined_up("wheel down over " + column, pick_shown=False)
            # A click on the scroll bar's track, just below its top arrow: a page up.
            self.desk.click_at(x + w - 8, y + 30)
            self.assert_lined_up("scroll bar of " + column, pick_shown=False)
            # A click on a shown line picks it; keys then move the pick.
            lines = self.app.items(column, texts=False)
            first = min(i["row"] for i in lines if i["showing"])
            target = lines[first + 2]
            tx, ty, tw, th = target["extents"]
            self.desk.click_at(tx + tw // 2, ty + th // 2)
            self.assertEqual(self.selected(), first + 2)
            for keys in (("Up",) * 3, ("Page_Up",), ("End",)):
                self.desk.key(*keys)
                self.assert_lined_up("%s in %s" % ("+".join(keys), column))
        self.desk.key("End")
        self.app.click("cmdDeleteRec")
        wait_until(lambda: len(self.app.items("lstGrocName")) == self.LINES - 1,
                   what="Delete Selected")
        self.assert_lined_up("Delete Selected")
        self.assertEqual(self.selected(), self.LINES - 2)

    def test_paging_keys_move_from_the_pick_after_tab(self):
        # From the barcode box, Tab reaches the names and then the prices.
        for tabs, column in ((1, "lstGrocName"), (2, "lstGrocPrice")):
            for key in ("Page_Up", "Home", "End"):
                with self.subTest(column=column, key=key):
                    # The last line is the pick, the focus in the barcode box.
                    last = len(self.app.items("lstGrocName", texts=False)) - 1
                    self.app.click("lstGrocName")
                    self.desk.key("End")
                    self.app.click("txtPurchase")
                    self.assertEqual(self.selected(), last)
                    self.desk.key(*["Tab"] * tabs)
                    wait_until(lambda: "focused" in self.app.states(column),
                               what=column + " to take the focus")
                    self.desk.key(key)
                    self.app.wait_idle(0.2)
                    row = self.selected()
                    if key == "Page_Up":  # one page up from the pick: a page is a dozen lines
                        self.assertTrue(last - 30 < row < last,
                                        "Page Up from line %d picked line %d" % (last, row))
                    else:
                        self.assertEqual(row, 0 if key == "Home" else last)
                    self.assert_lined_up("%s after Tab to %s" % (key, column))


class PastedName(RegisterCase):
    def test_a_pasted_line_break_survives_save_and_load(self):
        self.show_tab("Edit Inventory")
        self.desk.set_clipboard("Big\nCake")
        self.app.click("txtItemName")
        self.desk.key("ctrl+v")
        for box, text in (("txtItemPrice", "2.50"), ("txtItemQ", "3"), ("txtItemBar", "7")):
            self.app.click(box)
            self.desk.type(text)
        self.app.click("cmdAdd")
        wait_until(lambda: len(self.app.items("lstInv")) == 1, what="the new row")
        shown = self.app.items("lstInv")[0]["text"]
        self.assertIn("Big", shown)
        self.assertIn("Cake", shown)

        self.app.click("cmdSave")
        self.answer_prompt("Save Inventory", "pasted.dat")
        self.app.wait_idle(0.3)
        self.assert_no_message()
        self.app.click("cmdLoad")
        self.answer_prompt("Load Inventory", "pasted.dat")
        wait_until(lambda: len(self.app.items("lstInv")) == 1, what="the load")
        self.app.wait_idle(0.3)
        self.assert_no_message()
        self.assertEqual(self.app.items("lstInv")[0]["text"], shown)
        self.assertEqual([i["text"] for i in self.app.items("lstPrices")], ["2.50"])


class KeyboardOnlySale(RegisterCase):
    def test_a_sale_from_an_empty_register_with_the_keyboard_alone(self):
        d, app = self.desk, self.app
        # At start the tab strip has the focus and Edit Inventory is in front.
        for name, price, quantity, barcode in (("Milk", "2.49", "5", "12"),
                                               ("Bread", "1.00", "5", "7")):
            d.key("Tab")  # item name
            d.type(name)
            for text in (price, quantity, barcode):
                d.key("Tab")
                d.type(text)
            d.key("Tab", "space")  # Add New Item
            d.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
            wait_until(lambda: "focused" in app.states("SSTab1"), what="back to the tab strip")
        self.assertEqual([i["text"] for i in app.items("lstInv")], ["Milk", "Bread"])

        d.key("ctrl+Next")  # the Purchase tab; the focus is on its tab strip
        d.key("Tab", "Tab")  # Enter, then the barcode box
        wait_until(lambda: "focused" in app.states("txtPurchase"), what="the barcode box")
        d.type("12\n7\n")
        # 2.49 + 1.00 = 3.49, with 8 % tax 3.7692
        wait_until(lambda: app.text("txtTotal") == "$ 3.77", what="the total")
        self.assertEqual([i["text"] for i in app.items("lstGrocName")], ["Milk", "Bread"])

        # Barcode box -> names, prices, total, tax, Done.
        d.key("Tab", "Tab", "Tab", "Tab", "Tab")
        wait_until(lambda: "focused" in app.states("cmdDone"), what="Done")
        d.key("space")
        wait_until(lambda: app.text("txtTender") == "$ 3.77", what="the tender")
        # Done -> New, Exit, About, tender box, Subtract, Add, paid box.
        d.key(*["Tab"] * 7)
        wait_until(lambda: "focused" in app.states("txtPaid"), what="the paid box")
        d.type("5")
        d.key("Tab", "space")  # Compute Change
        wait_until(lambda: "Change" in [n for _r, n in app.windows()], what="the change window")
        change = app.window("Change")
        self.assertIn("$ 1.23", texts_in(change))
        self.assertEqual(d.bells(), 0)


def record_lines(path):
    """The lines of a day's record as lists of fields (no field of these holds a comma)."""
    with open(path, newline="") as f:
        return [line.split(",") for line in f.read().split("\r\n")[1:] if line]


class DayBooks(RegisterCase):
    def test_f9_voids_a_sale_and_closes_the_day_with_real_keys(self):
        d, app = self.desk, self.app
        day = datetime.date.today().isoformat()
        records = os.path.join(self.desk.data_home, "Tillwick", "records")
        os.makedirs(records, exist_ok=True)
        path = os.path.join(records, "sales-%s.csv" % day)
        # Two sales: $ 2.69 and $ 4.31.
        lines = ["sale,kind,name,price,tax,total,coupon,tender,paid,change,time,note"]
        for number, price, total, tender, at in (("1", "2.49", "2.6892", "2.69", "09:06"),
                                                 ("2", "3.99", "4.3092", "4.31", "10:16")):
            lines += ["%s,item,Milk,%s,8,%s,,,,,%sT%s:00+00:00," % (number, price, total, day, at),
                      "%s,sale,,,8,%s,,%s,,,%sT%s:30+00:00," % (number, total, tender, day, at)]
        with open(path, "w", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")

        self.show_tab("Edit Inventory")
        d.key("F9")
        title = "Sales of the Day"
        wait_until(lambda: title in [n for _r, n in app.windows()], what="the day window")
        wait_until(lambda: app.focused(title) is not None, what="the focus in the day window")
        # Keys go to the window the X server gives them to: wait until that is the day window.
        wait_until(lambda: "active" in app.states(app.window(title)), what="the day window active")
        # The newest sale, 2 ($ 4.31), is the one picked when the window opens.
        d.key("Tab", "space")  # Void Sale
        self.answer_prompt("Void Sale", "rang up twice")
        wait_until(lambda: "focused" in app.states("cmdVoid", title), what="back on Void Sale")
        # Opening Float, Pay In, Pay Out, the ten counts, the counted total.
        d.key(*["Tab"] * 14)
        wait_until(lambda: "focused" in app.states("txtCounted", title), what="the total box")
        d.type("2.69")
        d.key("Tab", "space")  # Close the Day
        self.answer_prompt("Close the Day", "yes")
        wait_until(lambda: any(l[1] == "close" for l in record_lines(path)),
                   what="the close in the record")

        record = record_lines(path)
        voids = [l for l in record if l[1] == "void"]
        self.assertEqual([(l[0], l[7]) for l in voids], [("2", "-4.31")])
        self.assertEqual(voids[0][11], "rang up twice")
        closes = [l for l in record if l[1] == "close"]
        # Expected: the $ 2.69 of sale 1; counted: $ 2.69.
        self.assertEqual([(l[3], l[5]) for l in closes], [("2.69", "2.69")])
        self.assertEqual(sorted(n for _r, n in app.windows()), sorted(["Tillwick", title]))
        self.assertEqual(d.bells(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
