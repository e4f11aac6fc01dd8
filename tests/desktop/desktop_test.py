#!/usr/bin/env python3
"""Runs the real korvandel on a real X server (Xvfb) under a real window
manager (openbox), drives it with xdotool as a user would, and checks what
the window manager and the disk see: window names, states, places and
properties, and the files that a wipe leaves. Each step leaves a screenshot
in the shots folder.

Usage: desktop_test.py PATH/TO/korvandel SHOTS_FOLDER
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN_TITLE = "Varnholt Korvandel 2003"
HELP_TITLE = "Korvandel Help"
SCREEN = (1024, 768)
BIG = 256 << 20


class Failure(Exception):
    pass


class Desktop:
    def __init__(self, program, shots, screen=SCREEN, shot_number=0):
        self.program = os.path.abspath(program)
        self.shots = shots
        self.screen = screen
        self.shot_number = shot_number
        self.tmp = tempfile.mkdtemp(prefix="kv-desktop-")
        self.procs = []
        self.env = None
        self.app = None
        self.main = None
        self.failures = []

    # --- processes -------------------------------------------------------

    def start(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             "%dx%dx24" % self.screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        home = os.path.join(self.tmp, "home")
        for sub in ("config", "state", "runtime"):
            os.makedirs(os.path.join(home, sub), mode=0o700)
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)
        self.env.update({
            "DISPLAY": ":" + number,
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        })
        self.procs.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.wait(lambda: "window id" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
            "the window manager to start")

    def start_program(self, program=None, args=()):
        self.app = subprocess.Popen([program or self.program, *args], env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(self.app)
        self.main = self.wait_window(MAIN_TITLE)

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- X helpers ---------------------------------------------------------

    def run(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def xdo(self, *args):
        return self.run("xdotool", *[str(a) for a in args])

    def wait(self, predicate, what, timeout=20.0):
        end = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.05)

    def windows(self, title):
        """The program's mapped windows whose name is exactly `title`."""
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
                       "--name", "^" + re.escape(title) + "$", check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, title, timeout=20.0):
        """The window named `title`, once it is shown and has the focus."""
        window = self.wait(lambda: (self.windows(title) or [None])[0],
                           "a window named %r" % title, timeout)
        self.wait(lambda: self.active() == window or not self.viewable(window),
                  "%r to take the focus" % title, timeout)
        return window

    def wait_gone(self, window, what):
        self.wait(lambda: not self.viewable(window), what + " to close")

    def stays_away(self, title, seconds=0.8):
        """True when no window named `title` shows up within `seconds`."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.windows(title):
                return False
            time.sleep(0.05)
        return True

    def info(self, window):
        out = self.run("xwininfo", "-id", str(window), check=False)
        values = {}
        for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                             ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                             ("width", r"Width:\s+(\d+)"), ("height", r"Height:\s+(\d+)")):
            match = re.search(pattern, out)
            values[key] = int(match.group(1)) if match else None
        match = re.search(r"Map State:\s+(\w+)", out)
        values["map"] = match.group(1) if match else "gone"
        return values

    def viewable(self, window):
        return self.info(window)["map"] == "IsViewable"

    def place(self, window):
        values = self.info(window)
        return (values["x"], values["y"])

    def prop(self, window, name):
        return self.run("xprop", "-id", str(window), name, check=False)

    def frame(self, window):
        """The window with the frame the window manager drew around it, as
        (x, y, width, height)."""
        values = self.info(window)
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)",
                          self.prop(window, "_NET_FRAME_EXTENTS"))
        left, right, top, bottom = (int(v) for v in match.groups()) if match else (0, 0, 0, 0)
        return (values["x"] - left, values["y"] - top, values["width"] + left + right,
                values["height"] + top + bottom)

    def name(self, window):
        return self.xdo("getwindowname", window).rstrip("\n")

    def active(self):
        return int(self.run("xdotool", "getactivewindow", check=False).strip() or 0)

    def popups(self):
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
                       check=False)
        # A menu is a window that the window manager does not manage.
        return [int(w) for w in out.split()
                if "Override Redirect State: yes" in self.run("xwininfo", "-id", w, check=False)]

    def key(self, *keys):
        self.xdo("key", "--delay", 60, *keys)

    def click(self, window, x, y, button=1, repeat=1):
        self.xdo("mousemove", "--window", window, x, y)
        self.xdo("click", "--repeat", repeat, "--delay", 80, button)

    def drag(self, window, x, y, dx, dy, button=1):
        """Presses `button` at (x, y) of the window, moves the pointer by
        (dx, dy) in steps and lets go."""
        left, top = self.place(window)
        self.xdo("mousemove", left + x, top + y)
        self.xdo("mousedown", button)
        steps = 10
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.xdo("mousemove", left + x + dx * i // steps, top + y + dy * i // steps)
        time.sleep(0.1)
        self.xdo("mouseup", button)
        time.sleep(0.2)

    def activate(self, window):
        self.xdo("windowactivate", "--sync", window)
        self.wait(lambda: self.active() == window, "the window to become active")

    def shot(self, name):
        self.shot_number += 1
        path = os.path.join(self.shots, "%02d-%s.png" % (self.shot_number, name))
        self.run("import", "-window", "root", path, check=False)

    def dump(self):
        """What the window manager sees, for a failure's report."""
        if self.app is None:
            return
        out = self.run("xdotool", "search", "--pid", str(self.app.pid), check=False)
        print("  windows (active %d):" % self.active())
        for window in out.split():
            values = self.info(int(window))
            if values["map"] != "gone":
                print("    %s %r %s %s" % (window, self.name(int(window)), values["map"],
                                         (values["x"], values["y"])))

    # --- checks ------------------------------------------------------------

    def check(self, condition, message):
        if condition:
            print("  ok   " + message)
        else:
            print("  FAIL " + message)
            self.failures.append(message)


def write_settings(config, log=False):
    """Options as a user would save them: three passes, every question on,
    and the log off unless asked for (a program in a build tree keeps its
    log beside itself, and the stage leaves the build as it was)."""
    folder = os.path.join(config, "Varnholt")
    os.makedirs(folder, exist_ok=True)
    lines = ["Windows Registry Editor Version 5.00", "",
             "[HKEY_CURRENT_USER\\Software\\Varnholt]",
             '"Overwrite"=dword:00000001', '"OVTimes"="3"',
             '"LogSave"=dword:%08x' % (1 if log else 0),
             '"Conf-Delete"=dword:00000001', '"Conf-ListClear"=dword:00000001',
             '"Conf-RemoveItems"=dword:00000001', '"Conf-Exit"=dword:00000001',
             '"Conf-operstop"=dword:00000001']
    with open(os.path.join(folder, "settings.reg"), "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


def write_file(path, size):
    block = b"k" * (1 << 20)
    with open(path, "wb") as out:
        left = size
        while left > 0:
            out.write(block[:min(left, len(block))])
            left -= len(block)


def add_by_dialog(d, typed):
    """Insert, type `typed` into the open dialog's name box, Enter."""
    d.activate(d.main)
    d.key("Insert")
    dialog = d.wait_window("Select File(s)")
    d.activate(dialog)
    d.xdo("type", "--delay", 5, typed)
    d.shot("dialog-typed")
    d.key("Return")
    d.wait_gone(dialog, "the open dialog")


def scenario(d):
    # Before the program starts: options, and a folder with the files to wipe.
    write_settings(d.env["XDG_CONFIG_HOME"])
    folder = os.path.join(d.tmp, "wipe me")
    os.makedirs(folder)
    # Two big files keep the run busy for the seconds that the stop takes.
    big = os.path.join(folder, "big.bin")
    more = os.path.join(folder, "more.bin")
    after = os.path.join(folder, "after.txt")
    write_file(big, BIG)
    write_file(more, BIG)
    write_file(after, 1000)
    d.start_program()
    main = d.main
    d.wait(lambda: d.active() == main, "the main window to become active")
    d.shot("start")

    print("start-up")
    d.check(d.name(main) == MAIN_TITLE, "main window title is %r" % MAIN_TITLE)
    geometry = d.info(main)
    centre = (geometry["x"] + geometry["width"] // 2, geometry["y"] + geometry["height"] // 2)
    d.check(abs(centre[0] - SCREEN[0] // 2) <= 2 and abs(centre[1] - SCREEN[1] // 2) <= 2,
            "main window starts centred (centre at %s)" % (centre,))
    d.check((geometry["width"], geometry["height"]) == (378, 321), "main window is 378 x 321")

    print("program picture")
    d.click(main, 14, 10, button=3)
    menus = d.wait(d.popups, "the pop-up menu")
    d.shot("picture-menu")
    d.check(len(menus) == 1, "a right click on the program picture opens the pop-up menu")
    d.key("Escape")
    d.wait(lambda: not d.popups(), "the pop-up menu to close")
    d.check(d.place(main) == (geometry["x"], geometry["y"]), "the window did not move")
    d.click(main, 14, 10, repeat=2)
    confirm = d.wait_window("Confirm")
    d.shot("picture-double-click")
    d.check(d.name(confirm) == "Confirm",
            "a double click on the picture asks, titled %r" % d.name(confirm))
    d.key("Escape")
    d.wait_gone(confirm, "the exit question")
    d.check(d.viewable(main), "Cancel keeps the program running")

    print("moving")
    start = d.place(main)
    d.drag(main, 160, 10, 100, 80)
    moved = d.wait(lambda: d.place(main) if d.place(main) != start else None,
                   "the window to move", timeout=5)
    d.shot("dragged-by-caption")
    d.check(moved == (start[0] + 100, start[1] + 80),
            "a drag on the caption bar moves the window (%s -> %s)" % (start, moved))
    for name, x, y, button in (("info panel", 150, 64, 1), ("status label", 30, 259, 1),
                               ("caption bar, right button", 160, 10, 3),
                               ("caption bar, middle button", 160, 10, 2)):
        before = d.place(main)
        d.drag(main, x, y, 60, 40, button)
        d.shot("drag-" + name.replace(" ", "-").replace(",", ""))
        d.check(d.place(main) == before, "a drag that starts on the %s does not move it" % name)
    # The left click after a right-button press is not swallowed: it still
    # starts a move.
    before = d.place(main)
    d.drag(main, 160, 10, -100, -80)
    d.check(d.place(main) == (before[0] - 100, before[1] - 80),
            "a left drag after the right-button press moves the window")

    print("keys that open a modal window")
    add_by_dialog(d, '"%s" "%s" "%s"' % (big, more, after))
    d.activate(main)
    d.key("Insert")
    dialog = d.wait_window("Select File(s)")
    d.shot("insert")
    d.key("Escape")
    d.wait_gone(dialog, "the open dialog")
    d.check(d.stays_away("Select File(s)"), "Insert opens the open dialog once")
    d.activate(main)
    d.key("ctrl+Insert")
    dialog = d.wait_window("Select File(s)")
    d.key("Escape")
    d.wait_gone(dialog, "the open dialog")
    d.check(d.stays_away("Select File(s)"), "Ctrl+Insert opens the open dialog once")
    d.activate(main)
    d.key("F10")
    confirm = d.wait_window("Confirm")
    d.shot("f10")
    d.key("Escape")
    d.wait_gone(confirm, "the exit question")
    d.check(d.stays_away("Confirm"), "F10 asks the exit question once")

    print("message boxes")
    d.activate(main)
    d.key("F10")
    confirm = d.wait_window("Confirm")
    allowed = d.prop(confirm, "_NET_WM_ALLOWED_ACTIONS")
    d.check("MAXIMIZE" not in allowed and "RESIZE" not in allowed,
            "the exit question can be neither maximised nor resized")
    hints = d.prop(confirm, "WM_NORMAL_HINTS")
    sizes = re.findall(r"program specified m(?:in|ax)imum size: (\d+ by \d+)", hints)
    d.check(len(sizes) == 2 and sizes[0] == sizes[1],
            "the exit question is of fixed size (%s)" % " / ".join(sizes))
    # The title bar's buttons from the right: close, maximise, minimise. A
    # click on the maximise button and a double click on the title leave
    # the box as it is.
    before = d.info(confirm)
    x, y, width, _ = d.frame(confirm)
    d.xdo("mousemove", x + width - 30, y + 10)
    d.xdo("click", 1)
    time.sleep(0.3)
    d.xdo("mousemove", x + width // 2, y + 10)
    d.xdo("click", "--repeat", 2, "--delay", 80, 1)
    time.sleep(0.3)
    d.shot("exit-question")
    d.check(d.info(confirm) == before and "MAXIMIZED" not in d.prop(confirm, "_NET_WM_STATE"),
            "the maximise button and a double click on the title leave the box as it is")
    d.key("Escape")
    d.wait_gone(confirm, "the exit question")
    d.click(main, 100, 82)  # the first entry of the list
    d.key("Delete")
    confirm = d.wait_window("Confirm")
    d.shot("delete")
    d.key("Escape")
    d.wait_gone(confirm, "the remove question")
    d.check(d.stays_away("Confirm"), "Delete asks the remove question once")

    print("help window")
    # The main window near the screen's bottom right corner: the help window
    # opens inside the screen all the same, its frame included.
    d.activate(main)
    place = d.place(main)
    d.drag(main, 160, 10, SCREEN[0] - 400 - place[0], SCREEN[1] - 340 - place[1])
    d.key("F1")
    help_window = d.wait_window(HELP_TITLE)
    d.shot("help-window")
    x, y, width, height = d.frame(help_window)
    d.check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
            "the help window opens inside the screen (%d,%d %dx%d)" % (x, y, width, height))
    d.key("Escape")
    d.wait_gone(help_window, "the help window")

    print("a stopped run")
    d.key("F6")
    d.wait(lambda: not d.viewable(main), "the window to minimise")
    d.activate(main)
    d.drag(main, 160, 10, 201 - d.place(main)[0], 151 - d.place(main)[1])
    left_at = d.place(main)
    d.check(left_at == (201, 151), "the window was dragged to 201,151 after a minimise")
    d.click(main, 189, 293)  # Start Wiping
    warning = d.wait_window("Warning")
    d.shot("start-wiping")
    d.key("Return")
    progress = d.wait_window("Wiping...", timeout=10)
    d.shot("progress")
    d.check(d.name(progress) == "Wiping...", "the progress window is titled 'Wiping...'")
    d.check("_NET_WM_STATE_ABOVE" in d.prop(progress, "_NET_WM_STATE"),
            "the progress window stays on top")
    allowed = d.prop(progress, "_NET_WM_ALLOWED_ACTIONS")
    d.check("RESIZE" not in allowed and "MAXIMIZE" not in allowed,
            "the progress window can be neither resized nor maximised")
    d.check("_NET_WM_WINDOW_TYPE_DIALOG" in d.prop(progress, "_NET_WM_WINDOW_TYPE"),
            "the progress window is a dialog")
    d.check(not d.viewable(main), "the main window is hidden during the run")
    d.activate(progress)
    # The window manager's close (openbox: Alt+F4) is refused during the run;
    # the Escape that follows it reaches the progress window still there.
    d.key("alt+F4", "Escape")
    confirm = d.wait_window("Confirm")
    d.shot("escape-asks")
    d.check(d.viewable(progress), "the window manager's close is refused; Escape asks before it stops")
    # Cancel, then Alt+S at once: the run must still be busy with the big
    # file when the second question comes.
    d.xdo("key", "--delay", 200, "Escape", "alt+s")
    d.wait(lambda: d.windows("Confirm") and d.windows("Confirm")[0] != confirm,
           "the stop question after Alt+S")
    confirm = d.wait_window("Confirm")
    d.shot("alt-s-asks")
    d.check(d.viewable(progress), "Cancel let the run go on; Alt+S asks again")
    d.key("Return")
    stopped = time.monotonic()
    d.wait_gone(progress, "the progress window")
    # The file in progress is finished first: its passes end, it is flushed,
    # cut and deleted.
    d.wait(lambda: d.viewable(main), "the main window to come back", timeout=180)
    print("  (the run ended %.1f s after the stop)" % (time.monotonic() - stopped))
    d.shot("after-stop")
    for path in (big, more):
        print("  (%s is %s)" % (os.path.basename(path), "gone" if not os.path.exists(path) else
                                "there, %d bytes" % os.path.getsize(path)))
    d.check(os.path.getsize(after) == 1000, "the file not reached is untouched")
    d.check(d.place(main) == left_at, "the main window is back where it was left (%s)"
            % (d.place(main),))
    d.check("HIDDEN" not in d.prop(main, "_NET_WM_STATE")
            and "Iconic" not in d.prop(main, "WM_STATE"), "the main window is not minimised")
    d.wait(lambda: d.active() == main, "the main window to become active", timeout=5)
    d.check(d.active() == main, "the main window is active")

    print("the list afterwards")
    d.click(main, 189, 293)
    d.wait_window("Warning")
    d.key("Return")
    d.wait(lambda: d.viewable(main) and not d.windows("Wiping...")
           and not os.path.exists(after), "the second run to end", timeout=120)
    d.shot("second-run")
    d.check(not any(os.path.exists(path) for path in (big, more, after)),
            "what the stopped run left is in the list: the second run wipes it")
    d.check(d.place(main) == left_at, "the main window is still where it was left")

    print("exit")
    d.activate(main)
    d.key("F10")
    d.wait_window("Confirm")
    d.key("Return")
    d.wait(lambda: d.app.poll() is not None, "the program to end")
    d.check(d.app.returncode == 0, "the program ends with status 0")


def small_screen(d):
    """On a screen smaller than the help window (xvfb-run's 640 x 480), the
    help window is made smaller and opens inside the screen."""
    print("help window on a small screen")
    d.start_program()
    d.activate(d.main)
    d.key("F1")
    help_window = d.wait_window(HELP_TITLE)
    d.shot("help-window-small-screen")
    x, y, width, height = d.frame(help_window)
    d.check(x >= 0 and y >= 0 and x + width <= d.screen[0] and y + height <= d.screen[1],
            "the help window fits the %dx%d screen (%d,%d %dx%d)"
            % (d.screen + (x, y, width, height)))
    d.key("Escape")
    d.wait_gone(help_window, "the help window")
    d.activate(d.main)
    d.key("F10")
    d.wait_window("Confirm")
    d.key("Return")
    d.wait(lambda: d.app.poll() is not None, "the program to end")


def installed_copy(d):
    """The program as a package installs it, in a prefix of its own under
    the stage's folder, so that its log goes to the user's state folder
    rather than beside the program in the build tree. Returns the program's
    path."""
    prefix = os.path.join(d.tmp, "prefix")
    built = os.path.dirname(d.program)
    os.makedirs(os.path.join(prefix, "bin"))
    os.makedirs(os.path.join(prefix, "share", "korvandel"))
    for name in ("korvandel", "libkvsys.so"):
        shutil.copy2(os.path.join(built, name), os.path.join(prefix, "bin", name))
    for name in ("kvhelp.qhc", "kvhelp.qch"):
        shutil.copy2(os.path.join(built, name), os.path.join(prefix, "share", "korvandel", name))
    return os.path.join(prefix, "bin", "korvandel")


def session_end(d):
    """SIGTERM, as the session sends it at log-out: during a run it stops the
    run as Stop does, without its question; the file in progress stays and
    the log is written. Outside a run it closes the program without the exit
    question."""
    print("the session ends during a run")
    program = installed_copy(d)
    write_settings(d.env["XDG_CONFIG_HOME"], log=True)
    log = os.path.join(d.env["XDG_STATE_HOME"], "Varnholt", "KV_LastLog.Txt")
    os.makedirs(os.path.dirname(log), mode=0o700)
    with open(log, "wb") as out:
        out.write(b"the previous run's log\r\n")
    folder = os.path.join(d.tmp, "session end")
    os.makedirs(folder)
    listed = [os.path.join(folder, name) for name in ("big1.bin", "big2.bin", "after.txt")]
    for path in listed:
        write_file(path, BIG if path.endswith(".bin") else 1000)
    d.start_program(program, listed)
    main = d.main
    d.activate(main)
    d.click(main, 189, 293)  # Start Wiping
    d.wait_window("Warning")
    d.key("Return")
    d.wait_window("Wiping...", timeout=10)

    def first_pass_begun():
        with open(listed[0], "rb") as f:
            return f.read(1) == b"\0"
    d.wait(first_pass_begun, "the first file's first pass", timeout=30)
    d.app.send_signal(signal.SIGTERM)
    d.wait(lambda: d.app.poll() is not None, "the program to end after SIGTERM", timeout=120)
    d.check(d.app.returncode == 0, "the program ends with status 0 (%s)" % d.app.returncode)
    left = [path for path in listed if os.path.exists(path)]
    print("  (left: %s)" % ", ".join(os.path.basename(path) for path in left))
    d.check(len(left) >= 2 and all(os.path.getsize(path) == BIG for path in left[:-1]),
            "the file in progress is left in place, whole in size")
    with open(listed[-1], "rb") as f:
        d.check(f.read() == b"k" * 1000, "the file not reached is untouched")
    with open(log, "rb") as f:
        text = f.read()
    lines = text.split(b"\r\n")
    heading = b"[Canceled By User]"
    start = lines.index(heading) + 1 if heading in lines else len(lines)
    under = lines[start:lines.index(b"", start)] if b"" in lines[start:] else []
    complete = (text.endswith(b"\r\n") and b"the previous run's log" not in text
                and under == [path.encode() for path in left]
                and b"Total Selected Files = 3" in lines
                and ("Not Deleted Files    = %d" % len(left)).encode() in lines)
    d.check(complete, "the log is complete: the files left under [Canceled By User], and the counts")
    if not complete:
        print("  (the log: %r)" % text[-600:])

    print("the session ends outside a run")
    d.start_program(program)
    d.activate(d.main)
    d.app.send_signal(signal.SIGTERM)
    d.check(d.stays_away("Confirm", seconds=1.5), "no exit question is asked")
    d.wait(lambda: d.app.poll() is not None, "the program to end after SIGTERM", timeout=10)
    d.check(d.app.returncode == 0, "the program ends with status 0 (%s)" % d.app.returncode)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, shots = sys.argv[1], sys.argv[2]
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    desktop = Desktop(program, shots)
    # A signal ends the stage through the same clean-up as a failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        desktop.start()
        scenario(desktop)
        session_end(desktop)
    except Failure as error:
        desktop.shot("failure")
        desktop.dump()
        desktop.failures.append(str(error))
        print("  FAIL " + str(error))
    finally:
        desktop.stop()
    failures = desktop.failures
    small = Desktop(program, shots, screen=(640, 480), shot_number=desktop.shot_number)
    try:
        small.start()
        small_screen(small)
    except Failure as error:
        small.shot("failure")
        small.dump()
        small.failures.append(str(error))
        print("  FAIL " + str(error))
    finally:
        small.stop()
    failures += small.failures
    if failures:
        print("desktop: %d check(s) failed; screenshots in %s" % (len(failures), shots))
        return 1
    print("desktop: all checks passed; screenshots in %s" % shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
