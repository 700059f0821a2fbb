# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built register on a private X server and drives it as a person would.

A Desktop owns a virtual X server (Xvfb), a private D-Bus session with its accessibility
bus, optionally a small window manager, and the register itself, started with its own
empty HOME and data folder. Input goes through the X server (xdotool, XTEST); what the
program shows is read back through AT-SPI, the interface screen readers use.

Only processes this module starts are ever stopped, each by its own process group.

    with Desktop() as desk:                 # display from TILLWICK_DESKTOP_DISPLAY or a free one
        app = desk.start_app()              # build/default/bin/tillwick unless TILLWICK_BIN
        app.click("txtItemPrice")           # controls by object name
        desk.type("123"); desk.key("Home", "Delete")
        assert app.text("txtItemPrice") == "23"
        assert desk.bells() == 0

A Desktop can also speak: start_speech() runs speech-dispatcher with a private configuration
whose only output writes each utterance to a file, start_orca() runs the Orca screen reader
on it, and heard() / wait_heard() read what was said.

    desk.start_speech(); desk.start_orca()  # returns once Orca has said it is on
    mark = desk.heard_mark()
    desk.key("Tab")
    desk.wait_heard(["Item Name"], since=mark)

The register runs in the C.UTF-8 locale (LANG, with no LANGUAGE and no LC_* variable), so the
locale of whoever runs the tests never changes what it shows. A start can ask for another:

    app = desk.start_app(env={"LANG": "de_DE.UTF-8", "LANGUAGE": "de"}, language="de")

where language names the translation the program speaks, so that controls are found by their
accessible names in it (see Texts); app.tr("Change") gives a text as it shows.

Must run under /usr/bin/python3 (the Debian Python with python3-gi). Use one Desktop per
process: the AT-SPI client library binds to the first accessibility bus it meets. Start and
quit as many programs on it as needed.
"""

import atexit
import ctypes
import ctypes.util
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_DISPLAYS = range(41, 50)
SCREEN = "1400x1000x24"

# speech-dispatcher with one output module, the generic one, which runs a command per
# utterance; audio goes to ALSA's null device, so no sound card is needed.
SPEECHD_CONF = """LogLevel 3
LogDir "{log}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
"""
# The command appends the utterance, as it came, to the speech file; printf takes it through.
CAPTURE_CONF = """GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {speech}"
AddVoice "en" "MALE1" "capture"
GenericLanguage "en" "en" "utf-8"
"""
# What Orca says once it is running.
ORCA_READY = "Screen reader on"

# Object name -> (AT-SPI role name, accessible name). Qt exposes no object name through
# AT-SPI before 6.8 (the accessible id), so on older Qt a control is found by its role
# and accessible name, which are unique within a window.
CONTROLS = {
    # main window
    "SSTab1": ("page tab list", None),  # named after the tab in front
    "Command1": ("push button", "Help"),
    "cmdAbout": ("push button", "About"),
    "Command3": ("push button", "Exit"),
    # Edit Inventory tab
    "lstInv": ("list", "Item names"),
    "lstPrices": ("list", "Prices"),
    "lstQuantity": ("list", "Quantities"),
    "lstBarcode": ("list", "Barcodes"),
    "txtItemName": ("text", "Item Name"),
    "txtItemPrice": ("text", "Price"),
    "txtItemQ": ("text", "Quantity"),
    "txtItemBar": ("text", "Barcode"),
    "cmdAdd": ("push button", "Add New Item"),
    "cmdMod": ("push button", "Modify"),
    "cmdLoad": ("push button", "Load Inventory..."),
    "cmdDelete": ("push button", "Delete Selected"),
    "cmdDeleteAll": ("push button", "Delete All"),
    "cmdSave": ("push button", "Save Inventory..."),
    # Purchase tab
    "txtPurchase": ("text", "Barcode Entry"),
    "cmdEnter": ("push button", "Enter"),
    "lstGrocName": ("list", "Purchase items"),
    "lstGrocPrice": ("list", "Purchase prices"),
    "cmdDeleteRec": ("push button", "Delete Selected"),
    "txtTax": ("text", "Tax percentage"),
    "txtTotal": ("text", "Total"),
    "cmdDone": ("push button", "Done"),
    "cmdNew": ("push button", "New"),
    "txtTender": ("text", "Final Tender"),
    "cmdSubtract": ("push button", "Subtract from Total"),
    "cmdAddTotal": ("push button", "Add to Total"),
    "txtPaid": ("text", "Amount paid"),
    "cmdChange": ("push button", "Compute Change"),
    # change window, Browse window
    "lstChange": ("list", "Optimal change"),
    "File1": ("list", "Inventory files"),
    # Sales of the Day window
    "lstSales": ("tree table", "Sales of the day"),
    "cmdVoid": ("push button", "Void Sale"),
    "txtCounted": ("text", "Counted total"),
    "cmdCloseDay": ("push button", "Close the Day"),
}


class DesktopError(RuntimeError):
    pass


# The locale the register runs in unless a start asks for another.
APP_LOCALE = {"LANG": "C.UTF-8"}


def _without_mnemonic(text):
    """A button's text as its accessible name has it: "E&xit" is "Exit", "&&" is "&"."""
    return re.sub(r"&(.)", r"\1", text) if text else text


class Texts:
    """The register's texts in one language, read from translations/tillwick_<language>.ts:
    tr(source) is what the program shows for the English source text (the source itself where
    the file has no translation for it, as the program does)."""

    def __init__(self, language):
        self.language = language
        self._by_source = {}  # source -> {context: translation}
        path = os.path.join(REPO, "translations", "tillwick_%s.ts" % language)
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or not translation.text or \
                        translation.get("type") in ("obsolete", "vanished"):
                    continue
                source = _without_mnemonic(message.findtext("source"))
                self._by_source.setdefault(source, {})[name] = \
                    _without_mnemonic(translation.text)

    def tr(self, source, context=None):
        found = self._by_source.get(source)
        if not found:
            return source
        if context is not None:
            return found.get(context, source)
        if len(set(found.values())) > 1:
            raise DesktopError("%r has several %s translations (%s): name the context"
                               % (source, self.language, found))
        return next(iter(found.values()))


def contains_in_order(text, words):
    """Whether text holds each of words, one after the other."""
    at = 0
    for word in words:
        found = text.find(word, at)
        if found < 0:
            return False
        at = found + len(word)
    return True


def wait_until(predicate, timeout=10.0, interval=0.05, what="condition"):
    """Polls predicate until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # the accessibility tree may be in flux; try again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise DesktopError("timed out waiting for " + what)
        time.sleep(interval)


class _Bells:
    """Counts the X server's bell events (XkbBellNotify): QApplication::beep rings the X bell."""

    class _XkbAnyEvent(ctypes.Structure):
        _fields_ = [
            ("type", ctypes.c_int),
            ("serial", ctypes.c_ulong),
            ("send_event", ctypes.c_int),
            ("display", ctypes.c_void_p),
            ("time", ctypes.c_ulong),
            ("xkb_type", ctypes.c_int),
            ("device", ctypes.c_uint),
        ]

    XkbBellNotify = 8
    XkbBellNotifyMask = 1 << 8
    XkbUseCoreKbd = 0x100

    def __init__(self, display):
        self._x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._dpy = self._x.XOpenDisplay(display.encode())
        if not self._dpy:
            raise DesktopError("cannot open display " + display)
        ints = [ctypes.c_int() for _ in range(5)]
        self._x.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 5
        if not self._x.XkbQueryExtension(self._dpy, *[ctypes.byref(i) for i in ints]):
            raise DesktopError("the X server has no XKB")
        self._base = ints[1].value
        self._x.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                            ctypes.c_ulong]
        self._x.XkbSelectEvents(self._dpy, self.XkbUseCoreKbd, self.XkbBellNotifyMask,
                                self.XkbBellNotifyMask)
        self._x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x.XSync(self._dpy, 0)
        self._x.XPending.argtypes = [ctypes.c_void_p]
        self._x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._count = 0

    def count(self):
        """Bells rung since the start (or the last reset)."""
        self._x.XSync(self._dpy, 0)
        event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
        while self._x.XPending(self._dpy):
            self._x.XNextEvent(self._dpy, event)
            e = self._XkbAnyEvent.from_buffer(event)
            if e.type == self._base and e.xkb_type == self.XkbBellNotify:
                self._count += 1
        return self._count

    def reset(self):
        self.count()
        self._count = 0

    def close(self):
        if self._dpy:
            self._x.XCloseDisplay(self._dpy)
            self._dpy = None


def _display_taken(n):
    """Whether X display n is in use: by a server of this file system (its lock or socket), or by
    one in another chroot that shares this network namespace. Such a server holds the abstract
    socket "@/tmp/.X11-unix/X<n>", which X clients try before the socket file, so a second server
    on the same number would see its own clients, and its keys, go to the other one."""
    if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
        return True
    try:
        with open("/proc/net/unix", encoding="utf-8", errors="replace") as sockets:
            return any(line.split()[-1] == "@/tmp/.X11-unix/X%d" % n
                       for line in sockets if line.strip())
    except OSError:
        return False


class Desktop:
    """A private X server, D-Bus session and accessibility bus; see the module text."""

    def __init__(self, display=None, window_manager=True, screen=SCREEN):
        self.tmp = tempfile.mkdtemp(prefix="tillwick-desktop-")
        self.home = os.path.join(self.tmp, "home")
        self.data_home = os.path.join(self.tmp, "data")
        for d in (self.home, self.data_home, os.path.join(self.tmp, "runtime"),
                  os.path.join(self.tmp, "config")):
            os.makedirs(d, mode=0o700, exist_ok=True)
        self._procs = []  # (name, Popen), stopped in reverse order
        atexit.register(self.close)
        if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
            # A test runner's timeout ends the run with SIGTERM: clean up on the way out.
            signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        self._bells = None
        self.apps = []
        wanted = display if display is not None else os.environ.get("TILLWICK_DESKTOP_DISPLAY")
        self.display = self._start_x(wanted, screen)
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_DATA_HOME": self.data_home,
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "runtime"),
            "XDG_CURRENT_DESKTOP": "",
            "NO_AT_BRIDGE": "0",
            "LC_ALL": "C.UTF-8",
        })
        # LANGUAGE goes before LC_ALL for gettext (Orca would speak the runner's language).
        for name in ("LANGUAGE", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_ACCESSIBILITY", "SESSION_MANAGER"):
            self.env.pop(name, None)
        try:
            self._start_dbus()
            self._start_accessibility_bus()
            if window_manager and shutil.which("openbox"):
                self._spawn("openbox", ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
                wait_until(self._has_window_manager, 10, what="the window manager")
            # The test process itself talks to this session's accessibility bus.
            os.environ["DISPLAY"] = self.display
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
            os.environ.pop("AT_SPI_BUS_ADDRESS", None)
            self._bells = _Bells(self.display)
        except BaseException:
            self.close()
            raise

    # ---- processes

    def _spawn(self, name, argv, **kw):
        proc = subprocess.Popen(argv, env=kw.pop("env", getattr(self, "env", None)),
                                start_new_session=True, **kw)
        self._procs.append((name, proc))
        return proc

    def _start_x(self, wanted, screen):
        candidates = [int(str(wanted).lstrip(":"))] if wanted else list(DEFAULT_DISPLAYS)
        for n in candidates:
            if _display_taken(n):
                continue
            log = open(os.path.join(self.tmp, "xvfb.log"), "w")
            proc = self._spawn("Xvfb", ["Xvfb", ":%d" % n, "-screen", "0", screen, "-nolisten",
                                        "tcp", "-noreset"], env=dict(os.environ),
                               stdout=log, stderr=subprocess.STDOUT)
            try:
                wait_until(lambda: proc.poll() is not None or
                           os.path.exists("/tmp/.X11-unix/X%d" % n), 10, what="Xvfb")
            except DesktopError:
                pass
            if proc.poll() is None and os.path.exists("/tmp/.X11-unix/X%d" % n):
                return ":%d" % n
            self._stop(self._procs.pop())
        raise DesktopError("no free X display among %s" % candidates)

    def _start_dbus(self):
        proc = self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                           "--print-address=1",
                                           "--address=unix:tmpdir=" + self.tmp],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = proc.stdout.readline().strip()
        if not address:
            raise DesktopError("the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_accessibility_bus(self):
        launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                     "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.path.exists(p)), None)
        if not launcher:
            raise DesktopError("at-spi-bus-launcher is missing (package at-spi2-core)")
        self._spawn("at-spi-bus-launcher", [launcher, "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        address = wait_until(self._a11y_address, 10, what="the accessibility bus")
        # Not put in the environment: Qt 6.4 does not show up on the bus when given the
        # address that way; it asks the session bus for it, as on a real desktop.
        self.a11y_address = address
        # The registry is started here rather than by bus activation, so that it is ours to
        # stop and is known to answer before the program starts.
        registry = os.path.join(os.path.dirname(launcher), "at-spi2-registryd")
        self._spawn("at-spi2-registryd", [registry], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        wait_until(self._registry_answers, 10, what="the accessibility registry")

    def _registry_answers(self):
        out = subprocess.run(["dbus-send", "--bus=" + self.a11y_address,
                              "--print-reply", "--dest=org.a11y.atspi.Registry",
                              "/org/a11y/atspi/accessible/root",
                              "org.a11y.atspi.Accessible.GetChildren"],
                             capture_output=True, text=True, timeout=5)
        return out.returncode == 0

    def _a11y_address(self):
        out = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                              "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             env=self.env, capture_output=True, text=True, timeout=5)
        return out.stdout.strip() if out.returncode == 0 else None

    def _has_window_manager(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True) if shutil.which("xprop") else None
        if out is None:
            time.sleep(0.5)
            return True
        return "window id" in out.stdout

    @staticmethod
    def _stop(entry):
        _name, proc = entry
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(3)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait(3)
        if proc.stdout:
            proc.stdout.close()

    def keep_files(self, folder):
        """Copies the session's files (logs, speech.txt, orca.log) to folder."""
        shutil.copytree(self.tmp, folder, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("*.sock", "bus", "dbus-*", "runtime"))

    def close(self):
        if self._bells:
            self._bells.close()
            self._bells = None
        while self._procs:
            self._stop(self._procs.pop())
        if os.path.isdir(self.tmp):
            shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the program

    def app_environment(self, env=None):
        """The environment the register runs in: this desktop's, in the C.UTF-8 locale with no
        LANGUAGE and no LC_* variable (see APP_LOCALE), then env on top; a name set to None in
        env is left out."""
        app_env = {name: value for name, value in self.env.items()
                   if not name.startswith("LC_") and name != "LANGUAGE"}
        app_env.update(APP_LOCALE)
        app_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        app_env["QT_QPA_PLATFORM"] = "xcb"
        for name, value in (env or {}).items():
            if value is None:
                app_env.pop(name, None)
            else:
                app_env[name] = value
        return app_env

    def start_app(self, binary=None, env=None, timeout=20, language=None):
        """Starts the register and waits until its main window shows on the accessibility bus.
        env: variables over app_environment()'s. language: the translation the program speaks
        ("de"), whose accessible names find its controls; English when None."""
        binary = binary or os.environ.get("TILLWICK_BIN") or os.path.join(
            REPO, "build", "default", "bin", "tillwick")
        if not os.access(binary, os.X_OK):
            raise DesktopError("no program at " + binary)
        app_env = self.app_environment(env)
        log = open(os.path.join(self.tmp, "app-%d.log" % len(self.apps)), "w")
        proc = self._spawn("tillwick", [binary], env=app_env, cwd=self.home, stdout=log,
                           stderr=subprocess.STDOUT)
        app = App(self, proc, Texts(language) if language and language != "en" else None)
        app.wait_ready(timeout)
        self.apps.append(app)
        return app

    # ---- speech: speech-dispatcher writing to a file, and Orca

    def start_speech(self, timeout=20):
        """Starts speech-dispatcher; every utterance goes to speech.txt, one line each."""
        folder = os.path.join(self.tmp, "speechd")
        os.makedirs(os.path.join(folder, "conf", "modules"), exist_ok=True)
        os.makedirs(os.path.join(folder, "log"), exist_ok=True)
        self.speech_file = os.path.join(self.tmp, "speech.txt")
        open(self.speech_file, "w").close()
        with open(os.path.join(folder, "conf", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(log=os.path.join(folder, "log")))
        with open(os.path.join(folder, "conf", "modules", "capture.conf"), "w") as f:
            f.write(CAPTURE_CONF.format(speech=self.speech_file))
        socket = os.path.join(folder, "speechd.sock")
        log = open(os.path.join(self.tmp, "speechd.out"), "w")
        proc = self._spawn("speech-dispatcher",
                           ["speech-dispatcher", "-s", "-t", "0", "-C",
                            os.path.join(folder, "conf"), "-c", "unix_socket", "-S", socket],
                           stdout=log, stderr=subprocess.STDOUT)

        self._wait_started(proc, lambda: os.path.exists(socket), timeout, "speech-dispatcher")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def start_orca(self, timeout=60):
        """Starts Orca with its own preferences and a debug log (orca.log), never replacing
        another Orca, and returns once it has said that it is on."""
        if not getattr(self, "speech_file", None):
            self.start_speech()
        prefs = os.path.join(self.tmp, "orca")
        os.makedirs(prefs, exist_ok=True)
        self.orca_log = os.path.join(self.tmp, "orca.log")
        log = open(os.path.join(self.tmp, "orca.out"), "w")
        proc = self._spawn("orca", ["orca", "-u", prefs, "--debug-file", self.orca_log],
                           stdout=log, stderr=subprocess.STDOUT)

        self._wait_started(proc, lambda: ORCA_READY in self.heard(), timeout, "Orca")

    @staticmethod
    def _wait_started(proc, ready, timeout, what):
        """Waits until ready() or the end of proc, which is an error."""
        wait_until(lambda: proc.poll() is not None or ready(), timeout, 0.05, what)
        if proc.poll() is not None:
            raise DesktopError("%s ended with status %s" % (what, proc.returncode))

    def heard(self, since=0):
        """Everything spoken from character offset since on, one utterance a line."""
        with open(self.speech_file, encoding="utf-8", errors="replace") as f:
            f.seek(0)
            return f.read()[since:]

    def heard_mark(self):
        """A mark for heard(since=...) and wait_heard: what was said before now is left out."""
        return len(self.heard())

    def wait_heard(self, words, since=0, timeout=15, quiet=0.3):
        """Waits until words have all been said after the mark since, in order, then until no
        new utterance has come for quiet seconds (the rest of what the step set off), and
        returns what was said. Raises DesktopError, carrying what was said, after timeout."""
        deadline = time.monotonic() + timeout
        while not contains_in_order(self.heard(since), words):
            if time.monotonic() > deadline:
                error = DesktopError("not heard: %s" % words)
                error.heard = self.heard(since)
                raise error
            time.sleep(0.05)
        return self.wait_quiet(since, quiet, deadline)

    def wait_quiet(self, since=0, quiet=0.3, deadline=None, first=None):
        """Waits until no new utterance has come for quiet seconds (with first, until one has
        come first, at most first seconds) and returns what was said after since."""
        said = self.heard(since)
        if first is not None:
            limit = time.monotonic() + first
            while not said.strip() and time.monotonic() < limit:
                time.sleep(0.05)
                said = self.heard(since)
        settled = time.monotonic()
        deadline = deadline or settled + 15
        while time.monotonic() - settled < quiet and time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.heard(since)
            if now != said:
                said, settled = now, time.monotonic()
        return said

    # ---- input through the X server

    def xdotool(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], env=self.env, check=True)

    def key(self, *keys, delay=20):
        """Presses keys in turn, e.g. key("Home", "shift+End", "ctrl+v", "Return")."""
        if len(keys) == 1 and re.fullmatch(r"F\d{1,2}", keys[0]):
            self._bare_key(keys[0])
        else:
            self.xdotool("key", "--delay", delay, *keys)

    def _bare_key(self, keysym):
        """Presses and releases one key by its key code through XTEST, with no modifier, as a
        keyboard does. xdotool looks for the keysym's level in the key's map and holds that
        level's modifiers: newer keymaps (xkeyboard-config 2.4x) give F1-F12 a level for
        switching consoles, and xdotool's F9 reached the program as Alt+F9."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        dpy = x11.XOpenDisplay(self.display.encode())
        if not dpy:
            raise DesktopError("cannot open the display " + self.display)
        try:
            code = x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(keysym.encode()))
            if not code:
                raise DesktopError("no key for " + keysym)
            xtst.XTestFakeKeyEvent(dpy, code, 1, 0)
            xtst.XTestFakeKeyEvent(dpy, code, 0, 0)
            x11.XSync(dpy, 0)
        finally:
            x11.XCloseDisplay(dpy)

    _KEYSYMS = {"\n": "Return", ".": "period", " ": "space", "-": "minus", "$": "dollar"}

    def type(self, text, delay=12):
        """Types text key by key; delay is milliseconds between keys. A line break is the
        Return key (xdotool's own type sends it as a key Qt ignores), so the whole text,
        breaks included, goes as one burst."""
        if "\n" in text:
            keys = [self._KEYSYMS.get(c, c) for c in text]
            self.xdotool("key", "--delay", delay, *keys)
        else:
            self.xdotool("type", "--delay", delay, "--", text)

    def click_at(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def wheel(self, x, y, clicks):
        """Turns the mouse wheel over (x, y): positive clicks scroll down."""
        self.xdotool("mousemove", x, y, "click", "--repeat", abs(clicks),
                     "--delay", 30, 5 if clicks > 0 else 4)

    def set_clipboard(self, text):
        """Puts text on the CLIPBOARD selection (xclip keeps serving it in the background)."""
        proc = self._spawn("xclip", ["xclip", "-selection", "clipboard", "-i"],
                           stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        proc.stdin.write(text.encode())
        proc.stdin.close()
        wait_until(lambda: self.clipboard() == text, 5, what="the clipboard")

    def clipboard(self):
        out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env,
                             capture_output=True, timeout=5)
        return out.stdout.decode() if out.returncode == 0 else None

    def bells(self):
        """X bells rung since the Desktop started or since reset_bells()."""
        return self._bells.count()

    def reset_bells(self):
        self._bells.reset()


def _atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


def _pump():
    """Handles what the accessibility bus has sent (new applications, changes) so far."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class App:
    """The running register as seen through AT-SPI."""

    def __init__(self, desktop, proc, texts=None):
        self.desktop = desktop
        self.proc = proc
        self.pid = proc.pid
        self.texts = texts  # a Texts when the program speaks another language than English
        self.Atspi = _atspi()
        self.accessible = None
        self._found = {}

    def wait_ready(self, timeout=20):
        def ready():
            if self.proc.poll() is not None:
                raise DesktopError("the program ended with status %s" % self.proc.returncode)
            app = self._application()
            return app if app and self._frames(app) else None
        try:
            self.accessible = wait_until(ready, timeout, 0.1, "the register on the bus")
        except DesktopError:
            if self.proc.poll() is not None:
                raise DesktopError("the program ended with status %s" % self.proc.returncode)
            raise
        self.wait_idle()

    def _application(self):
        _pump()
        desktop = self.Atspi.get_desktop(0)
        desktop.clear_cache()
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def _frames(self, app):
        app.clear_cache()
        return [app.get_child_at_index(i) for i in range(app.get_child_count())]

    def windows(self):
        """The program's top-level windows, as (role name, name) pairs."""
        return [(w.get_role_name(), w.get_name()) for w in self._frames(self.accessible)]

    def move_window(self, title, x, y):
        """Moves the program's window with this title to (x, y), so that its windows stand side
        by side and a click on one never lands on another."""
        env = self.desktop.env

        # By the window's name as xdotool reads it: its search pattern misses letters outside
        # ASCII ("ä"), which Qt writes as UTF-8 into the Latin-1 WM_NAME as well.
        def named(window):
            return subprocess.run(["xdotool", "getwindowname", window], env=env,
                                  capture_output=True).stdout.decode().rstrip("\n")

        def windows(*options):
            return subprocess.run(["xdotool", "search", "--all", *options, "--name", "."],
                                  env=env, capture_output=True, text=True).stdout.split()

        def titled():
            # By the program's process id, which Qt gives its windows; if the window manager
            # has not passed that on yet, by the name alone (one register runs at a time).
            for by_pid in (["--pid", str(self.pid)], []):
                found = [w for w in windows("--onlyvisible", *by_pid) if named(w) == title]
                if found:
                    return found
            return []

        # Mapped a moment after the program answers on the accessibility bus, which beside the
        # sanitizer build can be long.
        try:
            try:
                found = wait_until(titled, timeout=15, what="a window titled %r" % title)
            except DesktopError:
                # Seen once in a while right after another walk: the window is made but the
                # window manager never maps it. Mapped by hand, it shows.
                for window in windows("--pid", str(self.pid)):
                    if named(window) == title:
                        subprocess.run(["xdotool", "windowmap", window], env=env,
                                       capture_output=True)
                found = wait_until(titled, timeout=30, what="a window titled %r" % title)
        except DesktopError:
            logs = sorted(glob.glob(os.path.join(self.desktop.tmp, "app-*.log")))
            said = open(logs[-1]).read()[-2000:] if logs else ""
            raise DesktopError("no window titled %r; the windows: %s; the program said: %s" %
                               (title, [named(w) for w in windows()], said))
        if len(found) != 1:
            raise DesktopError("windows titled %r: %s" % (title, found))
        self.desktop.xdotool("windowmove", found[0], x, y)
        wait_until(lambda: self.extents(self.window(
            None if title == "Tillwick" else title))[0] <= x + 10, what="%s to move" % title)

    def window(self, name=None):
        """The top-level window with this name (the main window when None)."""
        for w in self._frames(self.accessible):
            if (name is None and w.get_name() == "Tillwick") or w.get_name() == name:
                return w
        raise DesktopError("no window %r among %s" % (name, self.windows()))

    def wait_idle(self, quiet=0.15):
        """Lets pending input and paint settle: waits for a short quiet spell of the bus."""
        time.sleep(quiet)
        _pump()
        self.accessible.clear_cache()
        self.accessible.get_child_count()  # a round trip: the program has served earlier events

    # ---- finding controls

    def tr(self, source, context=None):
        """A text of the program as it shows in the language it speaks."""
        return self.texts.tr(source, context) if self.texts else source

    def control(self, object_name):
        """(role name, accessible name) of a control of CONTROLS, the name in the program's
        language; (None, None) for one not listed."""
        role, name = CONTROLS.get(object_name, (None, None))
        return role, (self.tr(name) if name else name)

    def find(self, object_name, window=None):
        """The accessible of the control with this object name, in window (default: main)."""
        key = (object_name, window)
        acc = self._found.get(key)
        if acc is not None and self._alive(acc):
            return acc
        root = self.window(window)
        acc = self._search(root, object_name)
        if acc is None:
            raise DesktopError("no control %r in window %r" % (object_name, window))
        self._found[key] = acc
        return acc

    def _alive(self, acc):
        try:
            return acc.get_role() != self.Atspi.Role.INVALID
        except Exception:
            return False

    def _role(self, role_name):
        return getattr(self.Atspi.Role, role_name.upper().replace(" ", "_"))

    def _search(self, root, object_name):
        role, name = self.control(object_name)
        hidden = None
        stack = [root]
        while stack:
            acc = stack.pop()
            try:
                # Newer Qt gives each control an id; some spell it as the path of object names.
                # The id may name a control's container (the tab widget, not its tab strip), so
                # the role must match as well.
                aid = acc.get_accessible_id() or ""
                if (aid == object_name or aid.endswith("." + object_name)) and (
                        role is None or acc.get_role() == self._role(role)):
                    return acc
            except Exception:
                pass
            # Roles compare as values: their names differ between AT-SPI versions ("push button"
            # became "button").
            if object_name in CONTROLS and acc.get_role() == self._role(role) and (
                    name is None or acc.get_name() == name):
                # Names repeat across tabs ("Delete Selected"): the one shown wins.
                if acc.get_state_set().contains(self.Atspi.StateType.SHOWING):
                    return acc
                hidden = hidden or acc
            r = acc.get_role()
            if r in (self.Atspi.Role.LIST, self.Atspi.Role.TABLE, self.Atspi.Role.SCROLL_BAR):
                continue  # items are not controls
            n = acc.get_child_count()
            stack.extend(acc.get_child_at_index(i) for i in reversed(range(n)))
        return hidden

    # ---- reading

    def text(self, object_name, window=None):
        acc = self.find(object_name, window)
        acc.clear_cache()
        # Through the Text interface itself: newer AT-SPI has an Accessible.get_text of its own.
        text = self.Atspi.Text
        return text.get_text(acc, 0, text.get_character_count(acc))

    def extents(self, acc_or_name, window=None):
        """(x, y, width, height) on the screen."""
        acc = self.find(acc_or_name, window) if isinstance(acc_or_name, str) else acc_or_name
        r = self.Atspi.Component.get_extents(acc, self.Atspi.CoordType.SCREEN)
        return (r.x, r.y, r.width, r.height)

    def states(self, acc_or_name, window=None):
        acc = self.find(acc_or_name, window) if isinstance(acc_or_name, str) else acc_or_name
        acc.clear_cache()
        s = acc.get_state_set()
        return {self.Atspi.StateType(v).value_nick for v in s.get_states()}

    def items(self, object_name, window=None, texts=True):
        """The lines of a list: dicts with row, text, extents, showing (whole or in part
        inside the list) and selected. texts=False skips the texts, which is quicker."""
        lst = self.find(object_name, window)
        lst.clear_cache()
        lx, ly, lw, lh = self.extents(lst)
        selected = self.selected_rows(lst)
        out = []
        for row in range(lst.get_child_count()):
            item = lst.get_child_at_index(row)
            x, y, w, h = self.extents(item)
            out.append({
                "row": row,
                "text": item.get_name() if texts else None,
                "extents": (x, y, w, h),
                "selected": row in selected,
                "showing": h > 0 and y < ly + lh and y + h > ly,
            })
        return out

    def selected_rows(self, acc_or_name, window=None):
        """Rows of a list marked selected."""
        lst = self.find(acc_or_name, window) if isinstance(acc_or_name, str) else acc_or_name
        sel = lst.get_selection_iface()
        if sel is not None:
            picked = [sel.get_selected_child(i) for i in range(sel.get_n_selected_children())]
            return {p.get_index_in_parent() for p in picked}
        return {row for row in range(lst.get_child_count())
                if "selected" in self.states(lst.get_child_at_index(row))}

    def focused(self, window=None):
        """The control of window (default: main) that has the keyboard focus, or None."""
        stack = [self.window(window)]
        while stack:
            acc = stack.pop()
            acc.clear_cache()
            if acc.get_state_set().contains(self.Atspi.StateType.FOCUSED):
                return acc
            if acc.get_role() in (self.Atspi.Role.LIST, self.Atspi.Role.TABLE):
                continue  # a list has the focus itself or through an item, not deeper
            stack.extend(acc.get_child_at_index(i) for i in range(acc.get_child_count()))
        return None

    # ---- acting on controls

    def click(self, object_name, window=None, button=1):
        x, y, w, h = self.extents(object_name, window)
        self.desktop.click_at(x + w // 2, y + h // 2, button)
        self.wait_idle()

    def quit(self):
        """Ends the program (by its own process group) and forgets it."""
        for entry in list(self.desktop._procs):
            if entry[1] is self.proc:
                self.desktop._procs.remove(entry)
                Desktop._stop(entry)
        if self in self.desktop.apps:
            self.desktop.apps.remove(self)
