"""The desktop that the real-desktop stages run a program on: Xvfb under
openbox, driven with xdotool as a user would and inspected through what the
window manager sees (window names, states, places and properties). Each step
leaves a screenshot in the shots folder.

The scenario the stages share is in scenario.py; desktop_test.py (the Qt
program on Linux) and wine_desktop_test.py (the Windows program under Wine)
are the drivers.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

MAIN_TITLE = "Varnholt Korvandel 2003"
HELP_TITLE = "Korvandel Help"
SCREEN = (1024, 768)
BIG = 256 << 20


class Failure(Exception):
    pass


class Desktop:
    """A private X display under openbox and the helpers that drive and
    inspect its windows. A front end's driver says how its program is
    started and how its windows are told apart (start_program, windows,
    popups), and answers the scenario's hooks (scenario.py)."""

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

    def menus_among(self, ids):
        """The windows among `ids` that are menus: a menu is a window that
        the window manager does not manage."""
        return [int(w) for w in ids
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

    def window_shot(self, window, path):
        """The window alone, without the frame, saved at `path`."""
        values = self.info(window)
        self.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (
            values["width"], values["height"], values["x"], values["y"]), "+repage", path)

    def dump(self):
        """What the window manager sees, for a failure's report (where the
        driver can tell the program's windows from others)."""

    # --- checks ------------------------------------------------------------

    def check(self, condition, message):
        if condition:
            print("  ok   " + message)
        else:
            print("  FAIL " + message)
            self.failures.append(message)


def write_file(path, size):
    block = b"k" * (1 << 20)
    with open(path, "wb") as out:
        left = size
        while left > 0:
            out.write(block[:min(left, len(block))])
            left -= len(block)


def run_steps(desktop, *steps):
    """Starts the desktop, runs each step on it in turn and stops it however
    they end. A step's Failure ends the run and is counted with the failed
    checks. Returns the failures."""
    try:
        desktop.start()
        for step in steps:
            step(desktop)
    except Failure as error:
        desktop.shot("failure")
        desktop.dump()
        desktop.failures.append(str(error))
        print("  FAIL " + str(error))
    finally:
        desktop.stop()
    return desktop.failures


def prepare_shots(shots, keep=()):
    """An empty shots folder, but for the files whose names start with one
    of `keep` (what another stage put there)."""
    if os.path.isdir(shots):
        for name in os.listdir(shots):
            if not name.startswith(tuple(keep)):
                path = os.path.join(shots, name)
                if os.path.isdir(path):
                    shutil.rmtree(path)
                else:
                    os.remove(path)
    os.makedirs(shots, exist_ok=True)


def report(stage, failures, shots):
    """The stage's closing line; the exit status."""
    if failures:
        print("%s: %d check(s) failed; screenshots in %s" % (stage, len(failures), shots))
        return 1
    print("%s: all checks passed; screenshots in %s" % (stage, shots))
    return 0
