#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole sale by keys with the Orca screen reader listening, and what it said.

Runs the built register on a private X server (Xvfb) with a small window manager, a private
D-Bus session and accessibility bus, speech-dispatcher whose only output module writes each
utterance to a file, and Orca with a debug log. Keys go through the X server (xdotool); after
each step the speech file is polled until the expected words arrive or a timeout passes.

    tests/desktop/orca_sale.py [--record] [--display :N] [--keep DIR]

--display picks the X display (default TILLWICK_ORCA_DISPLAY, else the first free from :51);
--keep copies the session's files (speech.txt, orca.log, the program's output) to DIR.
--record prints what was said at each step instead of checking it. Exit status 0 when every
step heard what it should, 1 when a step did not, 77 when a needed program is missing.
Only processes started here are stopped, each by its own process group.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
NEEDED = ["Xvfb", "dbus-daemon", "openbox", "orca", "speech-dispatcher", "xdotool"]
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]

SPEECHD_CONF = """LogLevel 3
LogDir "{log}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
"""
# The generic module runs this for each utterance; printf takes it through as it came.
CAPTURE_CONF = """GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {speech}"
AddVoice "en" "MALE1" "capture"
GenericLanguage "en" "en" "utf-8"
"""

# One sale, a step a row: (what the step does, keys, words that must be heard in order).
# Keys: "type:TEXT" types text, anything else is an xdotool key name.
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
]


class Session:
    """Xvfb, D-Bus, the accessibility bus, openbox, speech-dispatcher and Orca."""

    def __init__(self, display, keep=None):
        self.tmp = tempfile.mkdtemp(prefix="tillwick-orca-")
        self.keep = keep
        self.procs = []
        self.display = display
        self.speech = os.path.join(self.tmp, "speech.txt")
        self.orca_log = os.path.join(self.tmp, "orca.log")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM",
                                 "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "SPEECHD_ADDRESS")}
        for d in ("home", "data", "config", "runtime", "speechd/conf/modules", "speechd/log"):
            os.makedirs(os.path.join(self.tmp, d), mode=0o700, exist_ok=True)
        self.env.update({
            "DISPLAY": display, "HOME": os.path.join(self.tmp, "home"),
            "XDG_DATA_HOME": os.path.join(self.tmp, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "runtime"),
            "LC_ALL": "C.UTF-8", "NO_AT_BRIDGE": "0",
        })

    def spawn(self, argv, log=None, **kw):
        out = open(os.path.join(self.tmp, log), "w") if log else subprocess.DEVNULL
        proc = subprocess.Popen(argv, env=kw.pop("env", self.env), stdout=kw.pop("stdout", out),
                                stderr=subprocess.STDOUT, start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def start(self):
        number = self.display.lstrip(":")
        if os.path.exists("/tmp/.X11-unix/X" + number):
            raise RuntimeError("display %s is taken" % self.display)
        self.spawn(["Xvfb", self.display, "-screen", "0", "1400x1000x24", "-nolisten", "tcp"],
                   "xvfb.log")
        wait(lambda: os.path.exists("/tmp/.X11-unix/X" + number), 10, "Xvfb")
        dbus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                           "--address=unix:tmpdir=" + self.tmp], stdout=subprocess.PIPE,
                          text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = dbus.stdout.readline().strip()
        launcher = next(p for p in LAUNCHERS if os.path.exists(p))
        self.spawn([launcher, "--launch-immediately"], "at-spi.log")
        self.spawn(["openbox", "--sm-disable"], "openbox.log")

        sd = os.path.join(self.tmp, "speechd")
        with open(os.path.join(sd, "conf", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(log=os.path.join(sd, "log")))
        with open(os.path.join(sd, "conf", "modules", "capture.conf"), "w") as f:
            f.write(CAPTURE_CONF.format(speech=self.speech))
        open(self.speech, "w").close()
        socket = os.path.join(sd, "speechd.sock")
        self.spawn(["speech-dispatcher", "-s", "-t", "0", "-C", os.path.join(sd, "conf"),
                    "-c", "unix_socket", "-S", socket], "speechd.out")
        wait(lambda: os.path.exists(socket), 10, "speech-dispatcher")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

        prefs = os.path.join(self.tmp, "orca")
        os.makedirs(prefs)
        self.spawn(["orca", "-u", prefs, "--debug-file", self.orca_log], "orca.out")
        wait(lambda: "Screen reader on" in self.heard(), 60, "Orca to start")

    def start_register(self):
        binary = os.environ.get("TILLWICK_BIN") or os.path.join(REPO, "build", "default", "bin",
                                                                "tillwick")
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.spawn([binary], "tillwick.log", env=env, cwd=self.env["HOME"])
        wait(lambda: "Tillwick" in self.windows(), 60, "the register's window")

    def windows(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=self.env,
                             capture_output=True, text=True)
        names = []
        for wid in out.stdout.split():
            n = subprocess.run(["xdotool", "getwindowname", wid], env=self.env,
                               capture_output=True, text=True)
            names.append(n.stdout.strip())
        return names

    def heard(self):
        with open(self.speech, encoding="utf-8", errors="replace") as f:
            return f.read()

    def key(self, key):
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "60", "--", key[5:]], env=self.env,
                           check=True)
        elif key.startswith("wait:"):
            wait(lambda: key[5:] in self.windows(), 20, "the window " + key[5:])
            time.sleep(0.5)
        else:
            subprocess.run(["xdotool", "key", key], env=self.env, check=True)
            time.sleep(0.15)

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                    proc.wait(5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(proc.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
        if self.keep:
            shutil.copytree(self.tmp, self.keep, dirs_exist_ok=True,
                            ignore=shutil.ignore_patterns("*.sock", "bus", "dbus-*"))
        shutil.rmtree(self.tmp, ignore_errors=True)


def wait(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(0.1)


def contains_in_order(text, words):
    at = 0
    for w in words:
        found = text.find(w, at)
        if found < 0:
            return False
        at = found + len(w)
    return True


def walk(session, record, settle=1.5, timeout=15):
    failures = []
    seen = len(session.heard())
    for what, keys, expected in SALE:
        for key in keys:
            session.key(key)
        if record or not expected:
            time.sleep(settle)
        else:
            try:
                wait(lambda: contains_in_order(session.heard()[seen:], expected), timeout, what)
            except RuntimeError:
                pass
            time.sleep(0.5)  # the rest of this step's speech
        said = session.heard()[seen:]
        seen += len(said)
        lines = " | ".join(line for line in said.splitlines() if line.strip())
        ok = contains_in_order(said, expected)
        print("%-4s %-40s %s" % ("" if record else ("ok" if ok else "FAIL"), what, lines))
        if not record and not ok:
            failures.append("%s: expected %s" % (what, expected))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--display", default=os.environ.get("TILLWICK_ORCA_DISPLAY"))
    parser.add_argument("--keep")
    args = parser.parse_args()
    missing = [p for p in NEEDED if not shutil.which(p)]
    if missing or not any(os.path.exists(p) for p in LAUNCHERS):
        print("skipped: missing " + " ".join(missing or ["at-spi-bus-launcher"]))
        return 77
    display = args.display or next(
        (":%d" % n for n in range(51, 100) if not os.path.exists("/tmp/.X11-unix/X%d" % n)), None)
    session = Session(display, args.keep)
    try:
        session.start()
        session.start_register()
        time.sleep(2)
        failures = walk(session, args.record)
    finally:
        session.close()
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
