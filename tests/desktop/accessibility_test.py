#!/usr/bin/env python3
"""Runs the real korvandel on Xvfb under openbox with the accessibility bus
(AT-SPI) on, and reads its windows as a screen reader does: every control's
name and role, each file list row's text with its mark and reason, the keys
that reach every control and the menu, and the progress window's Stop
pressed through its accessible action. The whole tree of the main window is
written to accessible-tree.txt in the shots folder.

pyatspi is Debian's package for Debian's own Python: run this with
/usr/bin/python3.

Usage: accessibility_test.py PATH/TO/korvandel SHOTS_FOLDER
"""

import os
import shutil
import signal
import subprocess
import sys

from desktop import BIG, MAIN_TITLE, Failure, prepare_shots, report, run_steps, write_file
from desktop_test import QtDesktop

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The main window's controls as a screen reader finds them: (name, role).
# The pages hold every control, shown or not.
CONTROLS = [
    # caption bar
    ("Varnholt Korvandel 2003", "tool bar"),
    ("Program Menu", "push button"),
    ("Wiping Page", "push button"),
    ("Configurations", "push button"),
    ("About Korvandel", "push button"),
    ("Minimize", "push button"),
    ("Help", "push button"),
    ("Close", "push button"),
    # pages
    ("Wipe Page", "page tab"),
    ("Options Page", "page tab"),
    ("About Page", "page tab"),
    # Wipe page
    ("File List", "list"),
    ("Add File(s) To List.", "push button"),
    ("Remove Selected File(s) From List.", "push button"),
    ("Clear File(s) List.", "push button"),
    ("Start Wiping", "push button"),
    ("Show Related Help.", "push button"),
    ("More Details...", "link"),
    # Options page
    ("Clear Magnetic Data By Overwrite (Recommended)", "check box"),
    ("Overwrite Times:", "text"),
    ("Verify By Reading Back", "check box"),
    ("Always Save Log File For Last Action", "check box"),
    ("Deleting Files", "check box"),
    ("Clearing The File List", "check box"),
    ("Remove Items From List", "check box"),
    ("Exit To Windows", "check box"),
    ("Operation Stop", "check box"),
    ("Save Settings", "push button"),
    ("Load Defaults", "push button"),
    # About page
    ("Korvandel", "image"),
]

# The Wipe page's controls in the order Tab reaches them from the list, and
# back to the list.
TAB_ORDER = ["Add File(s) To List.", "Remove Selected File(s) From List.", "Clear File(s) List.",
             "Start Wiping", "Show Related Help.", "More Details...", "File List"]

# What Tab reaches on the Options and About pages, among others.
OPTIONS_TABS = ["More Details...", "Clear Magnetic Data By Overwrite (Recommended)",
                "Overwrite Times:", "Verify By Reading Back", "Always Save Log File For Last Action",
                "Deleting Files", "Clearing The File List", "Remove Items From List",
                "Exit To Windows", "Operation Stop", "Load Defaults", "Save Settings",
                "Show Related Help."]
ABOUT_TABS = ["http://www.varnholt.example/", "http://www.varnholt.example/korvandel/update.html",
              "korvandel@varnholt.example"]

# The program picture's menu, top to bottom, as read when Shift+F10 opens it.
MENU_ROWS = ["Exit From Korvandel", "Korvandel Help", "About Korvandel", "Go Online",
             "Configurations", "Clean Free Space...", "Wipe Trash..."]


class BusUnavailable(Exception):
    """The session bus or the accessibility bus did not start."""


class AccessibleDesktop(QtDesktop):
    """The Qt program with a session bus and the accessibility bus beside
    the X server."""

    shot_names = set()

    def start(self):
        super().start()
        daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.append(daemon)
        address = daemon.stdout.readline().strip()
        if not address:
            raise BusUnavailable("dbus-daemon --session gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.procs.append(subprocess.Popen(
            [BUS_LAUNCHER, "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        try:
            self.wait(lambda: "unix:" in self.run(
                "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                "/org/a11y/bus", "org.a11y.Bus.GetAddress", check=False),
                "the accessibility bus to start")
        except Failure as error:
            raise BusUnavailable(str(error))
        # pyatspi finds both buses through this process's environment.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]
        self.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})


# --- reading the tree -----------------------------------------------------------

def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node, depth=0):
    yield depth, node
    for child in children(node):
        yield from walk(child, depth + 1)


def describe(node):
    text = "%s %r" % (node.getRoleName(), node.name)
    if node.description:
        text += " (%s)" % node.description
    return text


def application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def frame_named(app, title):
    for window in children(app):
        if window.name == title:
            return window
    return None


def find(root, name, role=None):
    for _, node in walk(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


class FocusWatch:
    """The focus as a screen reader follows it: the events of the controls
    that gain it. A list's row stands for its list."""

    EVENT = "object:state-changed:focused"

    def __init__(self, pyatspi):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.pyatspi = pyatspi
        self.gained = []
        pyatspi.Registry.registerEventListener(self.take, self.EVENT)

    def take(self, event):
        if event.detail1:
            source = event.source
            if source.getRoleName() == "list item":
                source = source.parent
            self.gained.append(source)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def after(self, count):
        """The first control that gained the focus after the first `count`."""
        self.pump()
        return self.gained[count] if len(self.gained) > count else None

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self.take, self.EVENT)


def press(node):
    """Runs the node's press action, as a screen reader's command does."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click"):
            action.doAction(i)
            return
    raise Failure("%s has no press action" % describe(node))


def tab_round(d, focus, start):
    """The controls that Tab reaches from `start`, the control with the
    focus, in order, as (name, role), until it comes back to `start`."""
    reached = []
    for _ in range(40):
        count = len(focus.gained)
        d.key("Tab")
        node = d.wait(lambda: focus.after(count), "the focus to move on from %r"
                      % (reached[-1:] or [start]), timeout=5)
        reached.append((node.name, node.getRoleName()))
        if node.getRoleName() == "link" and "link-focused" not in d.shot_names:
            d.shot_names.add("link-focused")
            d.shot("link-focused")
        if reached[-1] == start:
            return [name for name, _ in reached]
    raise Failure("Tab never comes back to %r: %r" % (start, reached))


def write_settings(config):
    """Three passes, and no question before a wipe or a stop, so that the
    run goes from the button's action to the Stop's without a dialog."""
    folder = os.path.join(config, "Varnholt")
    os.makedirs(folder, exist_ok=True)
    lines = ["Windows Registry Editor Version 5.00", "",
             "[HKEY_CURRENT_USER\\Software\\Varnholt]",
             '"Overwrite"=dword:00000001', '"OVTimes"="3"', '"LogSave"=dword:00000000',
             '"Conf-Delete"=dword:00000000', '"Conf-ListClear"=dword:00000001',
             '"Conf-RemoveItems"=dword:00000001', '"Conf-Exit"=dword:00000000',
             '"Conf-operstop"=dword:00000000']
    with open(os.path.join(folder, "settings.reg"), "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


# --- the steps --------------------------------------------------------------------

def accessible_tree(d):
    import pyatspi

    folder = os.path.join(d.tmp, "files")
    os.makedirs(folder)
    big = os.path.join(folder, "big.bin")
    plain = os.path.join(folder, "plain.txt")
    link = os.path.join(folder, "link.txt")
    write_file(big, BIG)
    with open(plain, "w") as out:
        out.write("plain\n")
    os.symlink(plain, link)

    print("the main window's accessible tree")
    write_settings(d.env["XDG_CONFIG_HOME"])
    d.start_program(args=(big, plain, link))
    app = d.wait(lambda: application(pyatspi, d.app.pid), "the program on the accessibility bus")
    main = d.wait(lambda: frame_named(app, MAIN_TITLE), "the main window's accessible frame")
    rows = d.wait(lambda: (lambda lst: lst is not None and lst.childCount >= 3 and lst)(
        find(main, "File List", "list")), "the file list's three rows")
    d.shot("accessible-main")
    lines = ["  " * depth + describe(node) for depth, node in walk(main)]
    with open(os.path.join(d.shots, "accessible-tree.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")
    print("  (%d nodes; accessible-tree.txt)" % len(lines))

    d.check(main.getRoleName() == "frame", "the main window reads as a frame (%s)"
            % describe(main))
    for name, role in CONTROLS:
        node = find(main, name, role)
        d.check(node is not None, "%r reads as a %s" % (name, role))
    controls = [node for _, node in walk(main) if node.getRoleName() in
                ("push button", "link", "check box", "text", "list", "progress bar")]
    unnamed = [describe(node) for node in controls if not node.name]
    d.check(len(controls) >= 25 and not unnamed,
            "each of the %d controls has a name (unnamed: %r)" % (len(controls), unnamed))
    links = [node.name for _, node in walk(main) if node.getRoleName() == "link"]
    d.check(len(links) == 5 and links.count("More Details...") == 2 and all(links),
            "the two help links and the three addresses read as links (%r)" % links)

    texts = [row.name for row in children(rows)]
    print("  rows: %r" % texts)
    by_file = {path: next((t for t in texts if t.startswith(path + ",")), None)
               for path in (big, plain, link)}
    d.check(by_file[plain] == plain + ", Normal", "a normal row reads its path and 'Normal'")
    d.check(by_file[link] is not None and by_file[link].startswith(link + ", Risky: ")
            and "symbolic link" in by_file[link],
            "the risky row reads its path, 'Risky' and its reason (%r)" % by_file[link])

    keyboard(d, pyatspi, main)
    stop_by_action(d, app, main, link)


def keyboard(d, pyatspi, main):
    print("the keyboard reaches every control on each page, and the menu")
    focus = FocusWatch(pyatspi)
    d.activate(d.main)
    reached = tab_round(d, focus, ("File List", "list"))
    d.check(reached == TAB_ORDER, "Tab goes round the Wipe page's controls (%r)" % reached)
    for key, page, first, wanted in (
            ("F3", "Options", ("More Details...", "link"), OPTIONS_TABS),
            ("F5", "About", (ABOUT_TABS[0], "link"), ABOUT_TABS)):
        d.key(key)
        # The page's first control, reached from wherever the focus went.
        count = len(focus.gained)
        for _ in range(40):
            node = focus.after(count)
            if node is not None and (node.name, node.getRoleName()) == first:
                break
            count = len(focus.gained)
            d.key("Tab")
            d.wait(lambda: focus.after(count), "the focus to move on", timeout=5)
        reached = tab_round(d, focus, first)
        missing = [name for name in wanted if name not in reached]
        d.check(not missing, "Tab reaches every control of the %s page (missing: %r)"
                % (page, missing))
    d.key("F2")
    d.shot("tab-round")

    # A pop-up menu is not among the application's windows: a screen reader
    # learns of it from the focus moving to its first row.
    count = len(focus.gained)
    d.key("shift+F10")
    d.wait(lambda: d.popups(), "the menu after Shift+F10", timeout=5)
    d.shot("menu-by-keyboard")
    row = d.wait(lambda: next((node for node in focus.gained[count:] if node is not None
                               and node.getRoleName() == "menu item"), None)
                 if focus.after(count) else None, "the focus on the menu's first row", timeout=10)
    focus.close()
    rows = [node.name.replace("&", "") for node in children(row.parent)
            if node.getRoleName() in ("menu item", "menu")]
    d.check(row.name.replace("&", "") == MENU_ROWS[0] and rows == MENU_ROWS,
            "Shift+F10 opens the program menu on its first row; its rows read by name (%r)" % rows)
    d.key("Escape")
    d.wait(lambda: not d.popups(), "the menu to close", timeout=5)
    d.check(d.viewable(d.main), "Shift+F10 leaves the window open")


def stop_by_action(d, app, main, link):
    print("Start Wiping and Stop pressed through their accessible actions")
    press(find(main, "Start Wiping", "push button"))
    d.wait(lambda: d.windows("Wiping..."), "the progress window", timeout=d.PROGRESS)
    progress = frame_named(app, "Wiping...")
    d.shot("accessible-progress")
    for name, role in (("Stop", "push button"), ("File Progress", "progress bar"),
                       ("Total Progress", "progress bar")):
        d.check(find(progress, name, role) is not None,
                "the progress window's %r reads as a %s" % (name, role))
    stop = find(progress, "Stop", "push button")
    if stop is None:
        raise Failure("the progress window has no Stop button to press")
    press(stop)
    d.wait(lambda: not d.windows("Wiping...") and d.viewable(d.main),
           "the run to stop and the main window to return", timeout=60)
    rows = find(main, "File List", "list")
    texts = [row.name for row in children(rows)]
    print("  rows after the stop: %r" % texts)
    d.check(any(t.startswith(link + ", Risky: ") for t in texts),
            "after the stop the entry not reached still reads 'Risky' with its reason")
    d.check(os.path.islink(link), "the link not reached is still there")


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, shots = sys.argv[1], sys.argv[2]
    try:
        import pyatspi  # noqa: F401
    except ImportError as error:
        print("accessibility: SKIPPED: pyatspi cannot be imported (%s): run it with Debian's "
              "/usr/bin/python3, with python3-pyatspi installed" % error)
        return 0
    if not os.access(BUS_LAUNCHER, os.X_OK) or shutil.which("dbus-daemon") is None:
        print("accessibility: SKIPPED: the accessibility bus cannot start without %s and "
              "dbus-daemon (at-spi2-core, dbus)" % BUS_LAUNCHER)
        return 0
    prepare_shots(shots)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    desktop = AccessibleDesktop(program, shots)
    try:
        failures = run_steps(desktop, accessible_tree)
    except BusUnavailable as error:
        print("accessibility: SKIPPED: the accessibility bus cannot start (%s)" % error)
        return 0
    return report("accessibility", failures, shots)


if __name__ == "__main__":
    sys.exit(main())
