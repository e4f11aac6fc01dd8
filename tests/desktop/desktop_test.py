#!/usr/bin/env python3
"""Runs the real korvandel on a real X server (Xvfb) under a real window
manager (openbox), drives it with xdotool as a user would, and checks what
the window manager and the disk see: window names, states, places and
properties, and the files that a wipe leaves. Each step leaves a screenshot
in the shots folder. The scenario is scenario.py's; this is its driver for
the Qt program, with the steps only this front end has.

Usage: desktop_test.py PATH/TO/korvandel SHOTS_FOLDER
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import time

from desktop import (BIG, HELP_TITLE, MAIN_TITLE, SCREEN, Desktop, prepare_shots, report,
                     run_steps, write_file)
from scenario import appearance, opens_once, scenario, start_wiping


class QtDesktop(Desktop):
    """The Qt program: its windows are those of the process started."""

    START = 20.0
    DIALOG = 20.0
    PROGRESS = 10.0
    STILL_DRAGS = (("info panel", 150, 64, 1), ("status label", 30, 259, 1),
                   ("caption bar, right button", 160, 10, 3),
                   ("caption bar, middle button", 160, 10, 2))
    # The left click after a right-button press is not swallowed: it still
    # starts a move.
    MOVING_DRAG = (160, 10, "a left drag after the right-button press moves the window")
    # The window manager's close (openbox: Alt+F4) is refused during the run;
    # the Escape that follows it reaches the progress window still there.
    ESCAPE_KEYS = ("alt+F4", "Escape")
    ESCAPE_CHECK = "the window manager's close is refused; Escape asks before it stops"

    def start_program(self, program=None, args=()):
        self.app = subprocess.Popen([program or self.program, *args], env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(self.app)
        self.main = self.wait_window(MAIN_TITLE, timeout=self.START)

    def windows(self, title):
        """The program's mapped windows whose name is exactly `title`."""
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
                       "--name", "^" + re.escape(title) + "$", check=False)
        return [int(w) for w in out.split()]

    def popups(self):
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
                       check=False)
        return self.menus_among(out.split())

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


    # --- the scenario's hooks (scenario.py) ---------------------------------

    def launch(self, listed):
        write_settings(self.env["XDG_CONFIG_HOME"])
        self.start_program()

    def list_by_hand(self, listed):
        add_by_dialog(self, " ".join('"%s"' % path for path in listed))

    def menu_shown(self, menus):
        return len(menus) == 1

    def after_drag(self):
        pass

    def own_steps(self):
        ctrl_insert(self)
        message_boxes(self)
        help_in_corner(self)
        minimise_and_place(self)

    def progress_checks(self, progress):
        allowed = self.prop(progress, "_NET_WM_ALLOWED_ACTIONS")
        self.check("RESIZE" not in allowed and "MAXIMIZE" not in allowed,
                   "the progress window can be neither resized nor maximised")
        self.check("_NET_WM_WINDOW_TYPE_DIALOG" in self.prop(progress, "_NET_WM_WINDOW_TYPE"),
                   "the progress window is a dialog")

    def cancel_then_alt_s(self, progress, confirm):
        # Cancel, then Alt+S at once: the run must still be busy with the
        # big file when the second question comes.
        self.xdo("key", "--delay", 200, "Escape", "alt+s")
        self.wait(lambda: self.windows("Confirm") and self.windows("Confirm")[0] != confirm,
                  "the stop question after Alt+S")

    def after_stop(self, left_at):
        main = self.main
        self.check("HIDDEN" not in self.prop(main, "_NET_WM_STATE")
                   and "Iconic" not in self.prop(main, "WM_STATE"),
                   "the main window is not minimised")
        self.wait(lambda: self.active() == main, "the main window to become active", timeout=5)
        self.check(self.active() == main, "the main window is active")

    def hand_over(self, folder):
        return ()

    def after_whole_run(self, left_at):
        self.check(self.place(self.main) == left_at, "the main window is still where it was left")

    def after_exit(self):
        pass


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


def ctrl_insert(d):
    d.activate(d.main)
    opens_once(d, "ctrl+Insert", "Select File(s)", "Ctrl+Insert opens the open dialog once")


def message_boxes(d):
    print("message boxes")
    main = d.main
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
    opens_once(d, "Delete", "Confirm", "Delete asks the remove question once")


def help_in_corner(d):
    print("help window")
    # The main window near the screen's bottom right corner: the help window
    # opens inside the screen all the same, its frame included.
    main = d.main
    d.activate(main)
    place = d.place(main)
    d.drag(main, 160, 10, SCREEN[0] - 400 - place[0], SCREEN[1] - 340 - place[1])
    d.key("F1")
    shown = d.wait_window(HELP_TITLE)
    d.shot("help-window")
    x, y, width, height = d.frame(shown)
    d.check(x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1],
            "the help window opens inside the screen (%d,%d %dx%d)" % (x, y, width, height))
    d.key("Escape")
    d.wait_gone(shown, "the help window")


def minimise_and_place(d):
    """F6 minimises; the window is brought back and dragged to 201,151, where
    the runs that follow must leave it."""
    main = d.main
    d.key("F6")
    d.wait(lambda: not d.viewable(main), "the window to minimise")
    d.activate(main)
    d.drag(main, 160, 10, 201 - d.place(main)[0], 151 - d.place(main)[1])
    d.check(d.place(main) == (201, 151), "the window was dragged to 201,151 after a minimise")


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
    start_wiping(d)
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


# A high-contrast scheme (white on black, the disabled texts green, the
# highlight cyan) in qt6ct's form: the colours of QPalette's roles in their
# order, for the active, disabled and inactive groups.
HIGH_CONTRAST = ["#ffffff", "#000000", "#ffffff", "#c0c0c0", "#808080", "#a0a0a0", "#ffffff",
                 "#ffffff", "#ffffff", "#000000", "#000000", "#ffffff", "#1aebff", "#000000",
                 "#ffff00", "#c0c0ff", "#101010", "#000000", "#000000", "#ffffff", "#c0c0c0"]


def write_high_contrast(config):
    """qt6ct's settings in `config` that give every Qt program the
    high-contrast scheme."""
    folder = os.path.join(config, "qt6ct")
    os.makedirs(folder, exist_ok=True)
    scheme = os.path.join(folder, "high-contrast.conf")
    disabled = [("#3ff23f" if i in (0, 6, 8) else colour)
                for i, colour in enumerate(HIGH_CONTRAST)]
    with open(scheme, "w") as out:
        out.write("[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n"
                  % (", ".join(HIGH_CONTRAST), ", ".join(disabled), ", ".join(HIGH_CONTRAST)))
    with open(os.path.join(folder, "qt6ct.conf"), "w") as out:
        out.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n"
                  % scheme)


# The desktop's theme and scale in each appearance case: GTK's dark theme
# through Qt's GTK platform theme, a high-contrast scheme through qt6ct, and
# Qt's scale factor.
APPEARANCES = (
    ("dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}),
    ("high-contrast", {"QT_QPA_PLATFORMTHEME": "qt6ct"}),
    ("light", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"}),
    ("scale-150", {"QT_SCALE_FACTOR": "1.5"}),
    ("scale-200", {"QT_SCALE_FACTOR": "2"}),
    ("dark-scale-200", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark",
                        "QT_SCALE_FACTOR": "2"}),
)


def appearances(d):
    """The window under each of APPEARANCES, in the shots folder as
    qt-CASE-PAGE.png."""
    base = dict(d.env)
    write_high_contrast(base["XDG_CONFIG_HOME"])
    for case, variables in APPEARANCES:
        d.env = dict(base, **variables)
        d.start_program()
        appearance(d, d.shots, "qt", case)
    d.env = base


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, shots = sys.argv[1], sys.argv[2]
    # The Windows stage's appearance shots (win32-*) stay beside these.
    prepare_shots(shots, keep=("win32-",))
    # A signal ends the stage through the same clean-up as a failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    desktop = QtDesktop(program, shots)
    failures = run_steps(desktop, scenario, session_end)
    small = QtDesktop(program, shots, screen=(640, 480), shot_number=desktop.shot_number)
    failures += run_steps(small, small_screen)
    looks = QtDesktop(program, shots)
    failures += run_steps(looks, appearances)
    return report("desktop", failures, shots)


if __name__ == "__main__":
    sys.exit(main())
