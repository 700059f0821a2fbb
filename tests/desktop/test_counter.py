#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A day at a shop counter on a real X server, with every setting on: product barcodes typed by
a scripted scanner, cash, card and split payments, receipts printed through a real CUPS server
of the test's own, the stock kept over a killed register, and the day counted and closed.
Every figure is worked out by hand in the comments beside it.

The CUPS server is private to the run: its configuration, spool, logs and its one socket lie in
the desktop's temporary folder, and the program finds it through CUPS_SERVER. Its one queue is a
raw queue whose backend, a few lines of shell in the server's own backend folder, copies each
job as it came (the PDF the program's print system made) into a folder of the test's. The
virtual printer of printer-driver-cups-pdf cannot be made private: it reads its settings only
from /etc/cups (cups-pdf.conf, or cups-pdf-NAME.conf for a queue cups-pdf:/NAME) and writes into
the home folder of the job's owner.

Exit status 77 (skipped) when cupsd, lpadmin, lpstat or pdftotext is missing, or when cupsd
cannot run here.
"""

import glob
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import unittest
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Desktop, DesktopError, wait_until  # noqa: E402
from test_desktop import inventory_file, record_lines, texts_in  # noqa: E402

harness.CONTROLS.setdefault("cmdok", ("push button", "OK"))
harness.CONTROLS.setdefault("cmdReceipt", ("push button", "Print Receipt"))

DAY_WINDOW = "Sales of the Day"
PRINTER = "CounterReceipts"
SELLER = "Harbour Corner Grocer"
ADDRESS = ["12 Quay Lane", "Portwick PW1 2QL"]

# Codes of the in-store range (prefix 20-29), each with its EAN-13 check digit worked out by
# hand: the first twelve digits weighted 1, 3, 1, 3, ... from the left; the check digit takes
# the sum up to the next multiple of ten.
#   2 0 0 1 2 3 4 5 6 7 8 9: 1 x (2+0+2+4+6+8) = 22, 3 x (0+1+3+5+7+9) = 75; 97 -> 3
COFFEE = "2001234567893"
#   2 0 0 2 0 0 0 0 0 4 2 1: 1 x (2+0+0+0+0+2) = 4,  3 x (0+2+0+0+4+1) = 21; 25 -> 5
TEA = "2002000004215"
#   2 0 0 3 1 4 1 5 9 2 6 5: 1 x (2+0+1+1+9+6) = 19, 3 x (0+3+4+5+2+5) = 57; 76 -> 4
SUGAR = "2003141592654"
#   2 0 0 4 7 7 7 7 7 7 7 7: 1 x (2+0+7+7+7+7) = 30, 3 x (0+4+7+7+7+7) = 96; 126 -> 4
MILK = "2004777777774"
# Coffee's code misread in its last digit: 4 where 3 belongs.
COFFEE_MISREAD = "2001234567894"

# Ten of each; tax 10 %, so that every total comes to whole cents.
ITEMS = [("Coffee", "6.00", "10", COFFEE), ("Tea", "3.50", "10", TEA),
         ("Sugar", "1.20", "10", SUGAR), ("Milk", "0.90", "10", MILK)]

# The backend of the test's queue. CUPS runs it with the job's number, owner, title, copies,
# options and (for a raw queue) the job's file; without arguments it lists its device.
BACKEND = r"""#!/bin/sh
# Writes each job, as it came, into the folder its queue's device URI names:
# tillwick-counter:/FOLDER. A job is whole once it has its .pdf name.
if [ $# -eq 0 ]; then
    echo 'direct tillwick-counter "Unknown" "Tillwick test receipts folder"'
    exit 0
fi
folder=${DEVICE_URI#tillwick-counter:}
part="$folder/.job-$1.part"
if [ -n "$6" ]; then cat -- "$6" > "$part" || exit 1; else cat > "$part" || exit 1; fi
mv -- "$part" "$folder/job-$1.pdf" || exit 1
exit 0
"""

CUPSD_CONF = """LogLevel info
Listen {socket}
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
"""

CUPS_FILES_CONF = """ServerRoot {root}/etc
AccessLog {root}/log/access_log
ErrorLog {root}/log/error_log
PageLog {root}/log/page_log
RequestRoot {root}/spool
TempDir {root}/spool/tmp
CacheDir {root}/cache
StateDir {root}/state
ServerBin {root}/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
FileDevice No
"""

SBIN_PATH = os.pathsep.join([os.environ.get("PATH", ""), "/usr/sbin", "/sbin"])
NEEDED = ("cupsd", "lpadmin", "lpstat", "pdftotext")


class CupsUnavailable(Exception):
    pass


class PrivateCups:
    """A CUPS server in folder with one raw queue, PRINTER, that writes each job into
    self.out; see the module text."""

    def __init__(self, desk, folder):
        self.desk = desk
        self.root = folder
        self.out = os.path.join(folder, "printed")
        self.socket = os.path.join(folder, "cups.sock")
        bin_folder = os.path.join(folder, "bin")
        for sub in ("etc", "log", "spool/tmp", "cache", "state", "bin/backend", "printed"):
            os.makedirs(os.path.join(folder, sub), mode=0o700)
        # The server's programs are the system's, but for the backend folder, which holds ours.
        for sub in ("daemon", "filter", "cgi-bin", "monitor", "notifier", "driver"):
            if os.path.isdir("/usr/lib/cups/" + sub):
                os.symlink("/usr/lib/cups/" + sub, os.path.join(bin_folder, sub))
        backend = os.path.join(bin_folder, "backend", "tillwick-counter")
        with open(backend, "w") as f:
            f.write(BACKEND)
        # Owner only: CUPS runs such a backend as the server's own user, which may write the
        # folder (a backend others may run would run as the unprivileged "lp").
        os.chmod(backend, 0o700)
        with open(os.path.join(folder, "etc", "cupsd.conf"), "w") as f:
            f.write(CUPSD_CONF.format(socket=self.socket))
        with open(os.path.join(folder, "etc", "cups-files.conf"), "w") as f:
            f.write(CUPS_FILES_CONF.format(root=folder))
        self.env = dict(desk.env, CUPS_SERVER=self.socket)
        self.env["PATH"] = SBIN_PATH

    def start(self):
        log = open(os.path.join(self.root, "log", "cupsd.out"), "w")
        proc = self.desk._spawn("cupsd", [shutil.which("cupsd", path=SBIN_PATH), "-f",
                                          "-c", os.path.join(self.root, "etc", "cupsd.conf"),
                                          "-s", os.path.join(self.root, "etc",
                                                             "cups-files.conf")],
                                env=self.env, stdout=log, stderr=subprocess.STDOUT)
        try:
            # lpstat -r answers with status 0 whether or not it reached the server.
            wait_until(lambda: proc.poll() is not None or self.lp("lpstat", "-r").stdout.startswith(
                "scheduler is running"), 20, 0.1, "cupsd")
        except DesktopError:
            raise CupsUnavailable("cupsd did not answer within 20 s: " + self.log())
        if proc.poll() is not None:
            raise CupsUnavailable("cupsd ended with status %s: %s" % (proc.returncode, self.log()))
        added = self.lp("lpadmin", "-p", PRINTER, "-E", "-v", "tillwick-counter:" + self.out)
        if added.returncode != 0:
            raise CupsUnavailable("lpadmin could not add the queue: " + added.stderr.strip())
        # Enabled (-E) and accepting jobs, as lpstat tells it.
        wait_until(lambda: "%s accepting requests" % PRINTER in self.lp("lpstat", "-a",
                                                                        PRINTER).stdout and
                   "enabled" in self.lp("lpstat", "-p", PRINTER).stdout, 20, 0.1,
                   "the queue to accept jobs")

    def lp(self, *argv):
        return subprocess.run([shutil.which(argv[0], path=SBIN_PATH), *argv[1:]], env=self.env,
                              capture_output=True, text=True, timeout=20)

    def log(self):
        lines = []
        for name in ("cupsd.out", "error_log"):
            try:
                with open(os.path.join(self.root, "log", name), errors="replace") as f:
                    lines += [l.rstrip() for l in f if l[:2] in ("E ", "X ") or name == "cupsd.out"]
            except OSError:
                pass
        return " | ".join(lines[-5:]) or "(no log)"

    def jobs(self):
        """The PDF files printed so far, by job number."""
        found = {}
        for path in glob.glob(os.path.join(self.out, "job-*.pdf")):
            found[int(re.fullmatch(r"job-(\d+)\.pdf", os.path.basename(path)).group(1))] = path
        return dict(sorted(found.items()))


def pdf_text(path):
    out = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                         timeout=30)
    if out.returncode != 0:
        raise AssertionError("pdftotext %s: %s" % (path, out.stderr))
    return out.stdout


DESKTOP = None
CUPS = None


def dollars(amount):
    """As the register's windows show an amount: "$ 12.30"."""
    return "$ %.2f" % Decimal(amount)


class CounterDay(unittest.TestCase):
    """One day at the counter; see the module text."""

    SETTINGS = {
        "cardPayments": True,
        "productBarcodes": True,
        "receipts": True,
        "sellerName": SELLER,
        "sellerAddress": "\n".join(ADDRESS),
        "receiptPaper": "80mm",
        "receiptAfterSale": True,
        "receiptPrinter": PRINTER,
        "keepStock": True,
    }

    def setUp(self):
        self.desk = DESKTOP
        self.folder = os.path.join(self.desk.tmp, type(self).__name__)
        self.data = os.path.join(self.folder, "Tillwick")
        self.records = os.path.join(self.data, "records")
        os.makedirs(self.data)
        with open(os.path.join(self.data, ".tillwick-settings.json"), "w") as f:
            json.dump(self.SETTINGS, f)
        self.env = {"XDG_DATA_HOME": self.folder, "CUPS_SERVER": CUPS.socket}
        self.app = None
        self.receipts = {}  # job number -> the text of its PDF
        self.earlier_jobs = len(CUPS.jobs())  # printed by the cases before

    def tearDown(self):
        if self.app:
            self.app.quit()

    def start(self):
        self.app = self.desk.start_app(env=self.env)
        self.app.move_window("Tillwick", 0, 200)
        return self.app

    # ---- windows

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
        self.fail("no tab " + name)

    def wait_for(self, read, wanted, what):
        """Waits until read() gives wanted; fails with what it gave last."""
        last = []

        def settled():
            last[:] = [read()]
            return last[0] == wanted
        try:
            wait_until(settled, what=what)
        except DesktopError:
            self.fail("%s: wanted %r, shown %r" % (what, wanted, last[0] if last else None))

    def answer_prompt(self, title, answer, asks=None):
        """Waits for the prompt with this title and its entry line's focus, checks that its text
        holds asks, types the answer and presses Return."""
        wait_until(lambda: title in self.titles(), what="prompt %r among %s"
                   % (title, self.titles()))

        def entry_focused():
            focused = self.app.focused(title)
            return focused is not None and focused.get_role_name() in ("text", "entry")
        wait_until(entry_focused, what="the entry line of " + title)
        if asks:
            self.assertIn(asks, " ".join(texts_in(self.app.window(title))))
        self.desk.type(answer)
        self.desk.key("Return")
        wait_until(lambda: title not in self.titles(), what="prompt %s to close" % title)

    def message_texts(self):
        """The texts of the message boxes open: windows titled Tillwick, as the main window is,
        but no frame."""
        return [" ".join(texts_in(w)) for w in self.app._frames(self.app.accessible)
                if w.get_name() == "Tillwick" and w.get_role() != self.app.Atspi.Role.FRAME]

    def labels(self, window=None):
        """The texts of the labels showing in a window."""
        found, stack = [], [self.app.window(window)]
        while stack:
            acc = stack.pop()
            acc.clear_cache()
            if acc.get_role() == self.app.Atspi.Role.LABEL and \
                    acc.get_state_set().contains(self.app.Atspi.StateType.SHOWING):
                found.append(acc.get_name() or "")
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        return found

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

    def column(self, name, window=None):
        return [i["text"] for i in self.app.items(name, window)]

    # ---- the inventory and the scanner

    def load_items(self):
        with open(os.path.join(self.data, "items.dat"), "w", newline="") as f:
            f.write(inventory_file(ITEMS, tax="10"))
        self.show_tab("Edit Inventory")
        self.app.click("cmdLoad")
        self.answer_prompt("Load Inventory", "items.dat")
        wait_until(lambda: len(self.app.items("lstInv", texts=False)) == len(ITEMS),
                   what="the load")

    def to_barcode_box(self):
        """Clicks the barcode box and empties it: the last sale's last code stays in it, and the
        click takes away its selection (a scan would then be typed after it, into a box full
        at 13 digits)."""
        self.app.click("txtPurchase")
        self.desk.key("End", "shift+Home", "BackSpace")

    def scan(self, *codes):
        """Each code's digits and Return, as a scanner types them: 5 ms a key, no pause between
        codes."""
        self.desk.type("".join(code + "\n" for code in codes), delay=5)

    def lines(self, count):
        wait_until(lambda: len(self.app.items("lstGrocName", texts=False)) == count,
                   what="%d purchase lines" % count)
        self.app.wait_idle()
        return list(zip(self.column("lstGrocName"), self.column("lstGrocPrice")))

    def done(self, total):
        """Done, once the total shows; returns when the tender panel shows the total."""
        self.wait_for(lambda: self.app.text("txtTotal"), dollars(total), "the total")
        self.app.click("cmdDone")
        self.wait_for(lambda: self.app.text("txtTender"), dollars(total), "the tender")

    def payment_shown(self):
        """lblPayment's text: the label of the Purchase tab that tells how the tender is paid."""
        shown = [l for l in self.labels() if l.startswith(("Paid ", "Card "))]
        return shown[0] if len(shown) == 1 else shown

    def pay_cash(self, paid, change):
        self.app.click("txtPaid")
        self.desk.key("End", "shift+Home", "BackSpace")
        self.desk.type(paid)
        self.app.click("cmdChange")
        wait_until(lambda: "Change" in self.titles(), what="the change window")
        self.assertIn(dollars(change), self.labels("Change"))
        self.app.click("cmdok", "Change")
        wait_until(lambda: "Change" not in self.titles(), what="the change window to close")

    def new_sale(self, number):
        """New, answered 'yes'; returns once the sale's line is in the record."""
        self.app.click("cmdNew")
        self.answer_prompt("Delete All?", "yes", asks="'yes'")
        wait_until(lambda: [l for l in self.record() if l[1] == "sale" and l[0] == str(number)],
                   what="sale %d in the record" % number)

    # ---- the record and the receipts

    def record_path(self):
        paths = glob.glob(os.path.join(self.records, "sales-*.csv"))
        self.assertLessEqual(len(paths), 1, paths)
        return paths[0] if paths else None

    def record(self):
        path = self.record_path()
        return record_lines(path) if path else []

    def next_receipt(self, what):
        """Waits for one more PDF from the printer than seen so far and returns its text."""
        before = self.earlier_jobs + len(self.receipts)
        try:
            jobs = wait_until(lambda: len(CUPS.jobs()) > before and CUPS.jobs(), 30, 0.1,
                              what)
        except DesktopError:
            self.fail("%s: no PDF came from the printer (jobs: %s; log: %s; program: %s)"
                      % (what, CUPS.lp("lpstat", "-W", "all", "-o").stdout.strip(), CUPS.log(),
                         self.message_texts()))
        self.assertEqual(len(jobs), before + 1, "one receipt at a time: %s" % jobs)
        number = max(jobs)
        text = pdf_text(jobs[number])
        self.receipts[number] = text
        return text

    def assert_receipt(self, text, sale, rows, copy=False, absent=()):
        """The receipt's text: the heading, the sale's number, rows of (caption, amount) in this
        order, each caption and its amount ("$ 6.00") on one line, the copy mark where it is a
        copy, no row starting with a caption of absent."""
        lines = [l.strip() for l in text.splitlines() if l.strip()]
        self.assertEqual(lines[:2], [SELLER] + ADDRESS[:1], text)
        self.assertIn(ADDRESS[1], lines[2], text)
        self.assertEqual("*** COPY ***" in lines, copy, text)
        self.assertTrue(any(l.endswith("Sale %d" % sale) for l in lines), text)
        at = 0
        for caption, amount in rows:
            pattern = re.compile(r"^%s\s+%s$" % (re.escape(caption), re.escape(dollars(amount))))
            after = [n for n, l in enumerate(lines) if n >= at and pattern.match(l)]
            self.assertTrue(after, "no line %r %r (in this order) in:\n%s"
                            % (caption, dollars(amount), text))
            at = after[0] + 1
        for caption in absent:
            self.assertFalse([l for l in lines if l.startswith(caption + " ")],
                             "%r on the receipt:\n%s" % (caption, text))

    # ---- the day window

    def open_day_window(self):
        if DAY_WINDOW not in self.titles():
            self.show_tab("Edit Inventory")
            self.desk.key("F9")
        wait_until(lambda: DAY_WINDOW in self.titles(), what="the day window")
        self.app.move_window(DAY_WINDOW, 780, 40)
        wait_until(lambda: self.app.focused(DAY_WINDOW) is not None,
                   what="the day window's focus")
        wait_until(lambda: "active" in self.app.states(self.app.window(DAY_WINDOW)),
                   what="the day window active")

    def sales_listed(self):
        """The day window's list of sales, top to bottom, by their numbers (the first column)."""
        atspi, stack = self.app.Atspi, [self.app.window(DAY_WINDOW)]
        while stack:
            acc = stack.pop()
            # A tree or a tree table, as the AT-SPI version names it.
            if acc.get_role() in (atspi.Role.TREE, atspi.Role.TREE_TABLE) and \
                    acc.get_name() == "Sales of the day":
                return [atspi.Table.get_accessible_at(acc, row, 0).get_name()
                        for row in range(atspi.Table.get_n_rows(acc))]
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        self.fail("no list of sales in the day window")

    def heading(self):
        labels = []
        for acc_name in self.labels(DAY_WINDOW):
            if acc_name.startswith("Day of "):
                labels.append(acc_name)
        return labels[0] if labels else None

    # ---- the walk

    def test_a_day_of_scans_cash_card_and_split_sales_receipts_a_kill_and_the_close(self):
        app, desk = self.start(), self.desk
        self.assertEqual(self.titles(), ["Tillwick"])  # the settings were taken without a word
        self.load_items()
        self.assertEqual(self.column("lstBarcode"), [COFFEE, TEA, SUGAR, MILK])
        with open(os.path.join(self.data, ".tillwick-settings.json")) as f:
            self.assertEqual(json.load(f).get("lastInventory"), "items.dat")

        # ---- sale 1, in cash: a burst of four scans, a misread one, one more
        self.show_tab("Purchase")
        self.to_barcode_box()
        self.scan(COFFEE, TEA, SUGAR, MILK)
        self.assertEqual(self.lines(4), [("Coffee", "6.00"), ("Tea", "3.50"), ("Sugar", "1.20"),
                                         ("Milk", "0.90")])
        self.scan(COFFEE_MISREAD)
        wait_until(self.message_texts, what="the message on the misread code")
        (message,) = self.message_texts()
        self.assertIn("The check digit of the EAN-13 barcode %s should be 3, not 4"
                      % COFFEE_MISREAD, message)
        desk.key("Return")  # OK
        wait_until(lambda: not self.message_texts(), what="the message to close")
        # Nothing rung up; the refused code stays, selected, so that the next scan replaces it.
        self.assertEqual(len(self.lines(4)), 4)
        self.scan(TEA)
        self.assertEqual(self.lines(5)[4], ("Tea", "3.50"))
        # 6.00 + 3.50 + 1.20 + 0.90 + 3.50 = 15.10; with 10 % tax 16.61
        self.done("16.61")
        self.wait_for(self.payment_shown, "Paid in cash", "the payment shown")
        desk.key("F5")
        self.wait_for(self.payment_shown, "Paid in cash", "the payment after F5")
        self.pay_cash("20.00", "3.39")  # 20.00 - 16.61 = 3.39
        self.new_sale(1)
        text = self.next_receipt("the receipt of sale 1")
        # Subtotal 15.10, tax 16.61 - 15.10 = 1.51
        self.assert_receipt(text, 1, [("Coffee", "6.00"), ("Tea", "3.50"), ("Sugar", "1.20"),
                                      ("Milk", "0.90"), ("Tea", "3.50"), ("Subtotal", "15.10"),
                                      ("Tax 10%", "1.51"), ("Total", "16.61"),
                                      ("Cash", "20.00"), ("Change", "3.39")], absent=["Card"])

        # ---- sale 2, by card (F6)
        self.to_barcode_box()
        self.scan(COFFEE, SUGAR)
        self.assertEqual(self.lines(2), [("Coffee", "6.00"), ("Sugar", "1.20")])
        self.done("7.92")  # 6.00 + 1.20 = 7.20; with 10 % tax 7.92
        desk.key("F6")
        self.wait_for(self.payment_shown, "Paid by card", "the payment after F6")
        self.new_sale(2)
        text = self.next_receipt("the receipt of sale 2")
        self.assert_receipt(text, 2, [("Coffee", "6.00"), ("Sugar", "1.20"),
                                      ("Subtotal", "7.20"), ("Tax 10%", "0.72"),
                                      ("Total", "7.92"), ("Card", "7.92")],
                            absent=["Cash", "Change"])

        # ---- sale 3, part by card (F7): 10.00 by card, the rest in cash
        self.to_barcode_box()
        self.scan(COFFEE, COFFEE, MILK)
        self.assertEqual(self.lines(3), [("Coffee", "6.00"), ("Coffee", "6.00"),
                                         ("Milk", "0.90")])
        self.done("14.19")  # 6.00 + 6.00 + 0.90 = 12.90; with 10 % tax 14.19
        desk.key("F7")
        self.answer_prompt("Card and Cash", "10.00", asks="How much of %s is paid by card?"
                           % dollars("14.19"))
        # The Purchase tab writes dollars in their shortest form, as the totals: "$ 10".
        self.wait_for(self.payment_shown, "Card $ 10 + cash", "the payment after F7")
        self.pay_cash("5.00", "0.81")  # the cash part 14.19 - 10.00 = 4.19; 5.00 - 4.19 = 0.81
        self.new_sale(3)
        text = self.next_receipt("the receipt of sale 3")
        split = [("Coffee", "6.00"), ("Coffee", "6.00"), ("Milk", "0.90"), ("Subtotal", "12.90"),
                 ("Tax 10%", "1.29"), ("Total", "14.19"), ("Card", "10.00"), ("Cash", "5.00"),
                 ("Change", "0.81")]
        self.assert_receipt(text, 3, split)

        # ---- the receipts again: F8 the last sale's, the day window's Print Receipt sale 1's
        desk.key("F8")
        self.assert_receipt(self.next_receipt("the copy by F8"), 3, split, copy=True)
        self.open_day_window()
        # The list has the focus, the newest sale on top and picked; End picks the oldest,
        # sale 1, whose receipt is the one that must come.
        self.assertEqual(self.sales_listed(), ["3", "2", "1"])
        desk.key("End")
        app.wait_idle()
        app.click("cmdReceipt", DAY_WINDOW)
        self.assert_receipt(self.next_receipt("the copy by Print Receipt"), 1,
                            [("Total", "16.61"), ("Cash", "20.00"), ("Change", "3.39")],
                            copy=True, absent=["Card"])
        self.assertEqual(self.message_texts(), [])

        # The record: each sale's tender, and how it was paid in its note: nothing for cash,
        # "card", or "card" and the card's part as the record writes amounts (10.00 as "10").
        def payment(note):
            word, _, amount = note.partition(" ")
            return (word, Decimal(amount)) if amount else note
        sales = [(l[0], Decimal(l[7]), payment(l[11])) for l in self.record() if l[1] == "sale"]
        self.assertEqual(sales, [("1", Decimal("16.61"), ""), ("2", Decimal("7.92"), "card"),
                                 ("3", Decimal("14.19"), ("card", Decimal("10.00")))])

        # ---- the register killed, and started again
        os.killpg(app.pid, signal.SIGKILL)
        app.proc.wait(10)
        app.quit()  # forgets it
        app = self.start()
        self.assertEqual(self.titles(), ["Tillwick"])
        # The inventory opened by itself, with the stock after the three sales:
        # Coffee 10 - (1 + 1 + 2) = 6, Tea 10 - 2 = 8, Sugar 10 - (1 + 1) = 8,
        # Milk 10 - (1 + 1) = 8.
        self.show_tab("Edit Inventory")
        wait_until(lambda: len(app.items("lstInv", texts=False)) == len(ITEMS),
                   what="the kept inventory")
        self.assertEqual(list(zip(self.column("lstInv"), self.column("lstQuantity"))),
                         [("Coffee", "6"), ("Tea", "8"), ("Sugar", "8"), ("Milk", "8")])

        # ---- the day: still open, counted and closed
        self.open_day_window()
        heading = self.heading()
        self.assertRegex(heading or "", r"^Day of .*, open: 3 sales$")
        # Cash taken: sale 1's 16.61 and sale 3's cash part 4.19 = 20.80 (US dollars are not
        # rounded); by card: 7.92 + 10.00 = 17.92; taken in all 20.80 + 17.92 = 38.72, the three
        # totals 16.61 + 7.92 + 14.19.
        figures = {c: self.beside(DAY_WINDOW, c) for c in ("Cash taken:", "Card:", "Taken:",
                                                           "Expected:")}
        self.assertEqual(figures, {"Cash taken:": dollars("20.80"), "Card:": dollars("17.92"),
                                   "Taken:": dollars("38.72"), "Expected:": dollars("20.80")})
        app.click("txtCounted", DAY_WINDOW)
        desk.type("20.80")
        self.wait_for(lambda: self.beside(DAY_WINDOW, "Difference:"), "even", "the difference")
        app.click("cmdCloseDay", DAY_WINDOW)
        self.answer_prompt("Close the Day", "yes", asks="'yes'")
        wait_until(lambda: any(l[1] == "close" for l in self.record()),
                   what="the close in the record")
        closes = [(Decimal(l[3]), Decimal(l[5])) for l in self.record() if l[1] == "close"]
        self.assertEqual(closes, [(Decimal("20.80"), Decimal("20.80"))])  # expected, counted

        # ---- the day's page
        day = re.fullmatch(r"sales-(.*)\.csv", os.path.basename(self.record_path())).group(1)
        out = self.report(day)
        self.assertIn("takings-%s.html" % day, out)
        with open(os.path.join(self.records, "takings-%s.html" % day), encoding="utf-8") as f:
            page = f.read()
        for row, caption, amount in (("card", "Taken by card", "17.92"),
                                     ("taken", "Taken in all", "38.72")):
            self.assertRegex(page, r'<tr id="%s"[^>]*><th scope="row">%s</th><td>\$&nbsp;%s</td>'
                             % (row, caption, re.escape(amount)))
        self.assertIn('<th scope="row">Cash taken</th><td>$&nbsp;20.80</td>', page)
        self.assertEqual(self.message_texts(), [])

    def report(self, *args):
        """Runs `tillwick --report ARGS` on the data folder, with no display (so no browser),
        and returns its standard output."""
        env = self.desk.app_environment(self.env)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        binary = os.environ.get("TILLWICK_BIN") or os.path.join(harness.REPO, "build", "default",
                                                                "bin", "tillwick")
        out = subprocess.run([binary, "--report", *args], env=env, capture_output=True,
                             text=True, timeout=30)
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        return out.stdout


class RefusingPrinter(CounterDay):
    """The queue refuses jobs (cupsreject): the receipt after a sale cannot be printed, and the
    seller must hear of it once."""

    test_a_day_of_scans_cash_card_and_split_sales_receipts_a_kill_and_the_close = None

    # Qt's CUPS print engine drops cupsPrintFile's failure and QPrinter's state stays Idle: the
    # register asks libcups for its last answer on the printing thread.
    def test_a_refused_receipt_gives_one_message(self):
        app = self.start()
        self.load_items()
        self.assertEqual(CUPS.lp("cupsreject", PRINTER).returncode, 0)
        self.addCleanup(CUPS.lp, "cupsaccept", PRINTER)
        self.show_tab("Purchase")
        app.click("txtPurchase")
        self.scan(TEA)
        self.lines(1)
        self.done("3.85")  # 3.50 with 10 % tax
        self.new_sale(1)
        try:
            wait_until(self.message_texts, 15, what="a message on the receipt")
        except DesktopError:
            self.fail("no message on the receipt the printer refused")
        app.wait_idle(1)
        (message,) = self.message_texts()
        self.assertIn("Sale 1: the receipt could not be printed", message)
        self.assertEqual(len(CUPS.jobs()), self.earlier_jobs)  # nothing printed


def main():
    missing = [p for p in NEEDED if not shutil.which(p, path=SBIN_PATH)]
    if missing:
        print("skipped: missing " + " ".join(missing) + " (packages cups, cups-client, "
              "poppler-utils)")
        return 77
    global DESKTOP, CUPS
    DESKTOP = Desktop()
    try:
        CUPS = PrivateCups(DESKTOP, os.path.join(DESKTOP.tmp, "cups"))
        try:
            CUPS.start()
        except CupsUnavailable as e:
            print("skipped: no CUPS server of our own here: %s" % e)
            return 77
        result = unittest.main(verbosity=2, exit=False).result
        return 0 if result.wasSuccessful() else 1
    finally:
        DESKTOP.close()


if __name__ == "__main__":
    sys.exit(main())
