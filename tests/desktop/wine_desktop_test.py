#!/usr/bin/env python3
"""Runs the Windows build of korvandel under Wine on a real X server (Xvfb)
under a real window manager (openbox), drives it with xdotool as a user
would, and checks what the window manager, the disk and the registry see.
Then installs the installer silently, checks what it put in place, and
uninstalls it again. Each step leaves a screenshot in the shots folder.

Wine takes no synthetic key events sent to one window (xdotool key
--window): the window is activated and real keys are sent.

Usage: wine_desktop_test.py WINDOWS_BUILD_FOLDER SHOTS_FOLDER
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_test import BIG, MAIN_TITLE, SCREEN, Desktop, Failure, write_file  # noqa: E402

# Wine starts slowly on a busy machine: windows get this long to appear.
START = 120.0
VERB = r"Software\Classes\*\shell\Korvandel.Wipe"
FOLDER_VERB = r"Software\Classes\Directory\shell\Korvandel.Wipe"
UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvandel"


def windows_path(path):
    """The Wine path of a host path (drive Z: is the host's root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineDesktop(Desktop):
    def __init__(self, build, shots, prefix):
        super().__init__(os.path.join(build, "bin", "korvandel.exe"), shots)
        self.build = build
        self.prefix = os.path.abspath(prefix)

    def start(self):
        super().start()
        self.env.update({"WINEPREFIX": self.prefix, "WINEDEBUG": "-all"})
        os.makedirs(self.prefix, exist_ok=True)
        # The server stays for the whole stage; the prefix is made (or brought
        # up to date) on this display, before any window is looked for.
        subprocess.run(["wineserver", "-p"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wine("wineboot", "-u", timeout=300)

    def stop(self):
        if self.env is not None and self.env.get("WINEPREFIX") == self.prefix:
            subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        super().stop()

    def wine(self, *args, timeout=120):
        """Runs a Windows program to its end: (status, standard output)."""
        # Wine's background processes inherit whatever output they are given
        # and would hold a pipe open: the output goes through a file.
        with tempfile.TemporaryFile() as out:
            proc = subprocess.Popen(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=out, stderr=subprocess.DEVNULL)
            try:
                code = proc.wait(timeout)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
                raise Failure("wine %s did not end within %d s" % (" ".join(args), timeout))
            out.seek(0)
            return code, out.read().decode("utf-8", "replace")

    def start_program(self, program=None, args=()):
        self.app = subprocess.Popen(["wine", program or self.program, *args], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        self.procs.append(self.app)
        self.main = self.wait_window(MAIN_TITLE, timeout=START)

    def windows(self, title):
        # Wine's processes are not the one started: every window on this
        # private display is the program's or Wine's own.
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--name",
                       "^" + re.escape(title) + "$", check=False)
        return [int(w) for w in out.split()]

    def popups(self):
        out = self.run("xdotool", "search", "--onlyvisible", "--class", "korvandel", check=False)
        return [int(w) for w in out.split()
                if "Override Redirect State: yes" in self.run("xwininfo", "-id", w, check=False)]

    def registry(self, key, value=None):
        """The text `reg query` gives for `key` (HKLM unless it says), or None."""
        args = ["reg", "query", key if key.startswith("HK") else "HKLM\\" + key]
        args += ["/ve"] if value is None else ["/v", value]
        code, out = self.wine(*args)
        return out if code == 0 else None


def program_copy(d):
    """The built program, its companion library and help in a folder of the
    stage's own, so that its log lands there and the build stays as it was."""
    folder = os.path.join(d.tmp, "app")
    os.makedirs(folder)
    for name in ("korvandel.exe", "Kvsys.dll", "kvhelp.chm"):
        shutil.copy2(os.path.join(d.build, "bin", name), folder)
    return folder


def scenario(d):
    app = program_copy(d)
    folder = os.path.join(d.tmp, "wipe me")
    os.makedirs(folder)
    big = os.path.join(folder, "big.bin")
    more = os.path.join(folder, "more.bin")
    after = os.path.join(folder, "after.txt")
    write_file(big, BIG)
    write_file(more, BIG)
    write_file(after, 1000)
    # The options are the defaults (no key yet): every question but the two
    # list questions is on, one pass, the log written.
    d.start_program(os.path.join(app, "korvandel.exe"),
                    [windows_path(p) for p in (big, more, after)])
    main = d.main
    d.wait(lambda: d.active() == main, "the main window to become active", timeout=20)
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
    d.check(len(menus) >= 1, "a right click on the program picture opens the pop-up menu")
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
    for name, x, y, button in (("info panel", 150, 40, 1), ("status label", 30, 259, 1),
                               ("caption bar, right button", 160, 10, 3)):
        before = d.place(main)
        d.drag(main, x, y, 60, 40, button)
        d.check(d.place(main) == before, "a drag that starts on the %s does not move it" % name)
        d.key("Escape")  # whatever the right button opened
    before = d.place(main)
    d.drag(main, 60, 295, -100, -80)  # the Wipe page's bare background
    d.check(d.place(main) == (before[0] - 100, before[1] - 80),
            "a drag on the page's background moves the window")

    print("keys")
    d.activate(main)
    d.key("F10")
    confirm = d.wait_window("Confirm")
    d.shot("f10")
    d.key("Escape")
    d.wait_gone(confirm, "the exit question")
    d.check(d.stays_away("Confirm"), "F10 asks the exit question once")
    d.activate(main)
    d.key("Insert")
    dialog = d.wait_window("Select File(s)", timeout=30)
    d.shot("insert")
    d.key("Escape")
    d.wait_gone(dialog, "the open dialog")
    d.check(d.stays_away("Select File(s)"), "Insert opens the open dialog once")
    d.activate(main)
    d.key("F1")
    help_window = d.wait_window("Korvandel Help", timeout=60)
    d.shot("help")
    d.check(help_window is not None, "F1 opens the help viewer at its contents")
    d.activate(help_window)
    d.key("alt+F4")
    d.wait_gone(help_window, "the help viewer")
    for key, page in (("F3", "options"), ("F5", "about"), ("F2", "wipe")):
        d.activate(main)
        d.key(key)
        time.sleep(0.5)
        d.shot("page-" + page)

    print("a stopped run")
    d.activate(main)
    left_at = d.place(main)
    d.click(main, 189, 293)  # Start Wiping
    warning = d.wait_window("Warning")
    d.shot("start-wiping")
    d.check(warning is not None, "Start Wiping asks first, titled 'Warning'")
    d.key("Return")
    progress = d.wait_window("Wiping...", timeout=30)
    d.shot("progress")
    d.check(d.name(progress) == "Wiping...", "the progress window is titled 'Wiping...'")
    d.check("_NET_WM_STATE_ABOVE" in d.prop(progress, "_NET_WM_STATE"),
            "the progress window stays on top")
    d.check(not d.viewable(main), "the main window is hidden during the run")
    d.activate(progress)
    d.key("Escape")
    confirm = d.wait_window("Confirm")
    d.shot("escape-asks")
    d.check(d.viewable(progress), "Escape asks before it stops")
    d.key("Escape")
    d.wait_gone(confirm, "the stop question")
    d.activate(progress)
    d.key("alt+s")
    confirm = d.wait_window("Confirm")
    d.shot("alt-s-asks")
    d.check(d.viewable(progress), "Cancel let the run go on; Alt+S asks again")
    d.key("Return")
    d.wait_gone(progress, "the progress window")
    d.wait(lambda: d.viewable(main), "the main window to come back", timeout=180)
    d.shot("after-stop")
    d.check(os.path.getsize(after) == 1000, "the file not reached is untouched")
    d.check(d.place(main) == left_at, "the main window is back where it was left")

    print("a second program hands its item over")
    handed = os.path.join(folder, "handed over.txt")
    write_file(handed, 1000)
    second = subprocess.Popen(["wine", os.path.join(app, "korvandel.exe"), "--",
                               windows_path(handed)], env=d.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    d.procs.append(second)
    d.wait(lambda: second.poll() is not None, "the second program to end", timeout=START)
    d.check(second.returncode == 0 and len(d.windows(MAIN_TITLE)) == 1,
            "the second program ends with status 0 and opens no window of its own")

    print("a whole run")
    listed = (big, more, after, handed)
    d.activate(main)
    d.click(main, 189, 293)
    d.wait_window("Warning")
    d.key("Return")
    d.wait(lambda: d.viewable(main) and not d.windows("Wiping...")
           and not any(os.path.exists(p) for p in listed),
           "the second run to end", timeout=180)
    d.shot("second-run")
    d.check(not any(os.path.exists(p) for p in listed),
            "the run removed every listed file, the handed-over one too")
    log = os.path.join(app, "KV_LastLog.Txt")
    text = open(log, "rb").read() if os.path.exists(log) else b""
    d.check(b"Total Selected Files = " in text and text.endswith(b"\r\n"),
            "the log is written beside the program")

    print("exit")
    d.activate(main)
    d.key("F10")
    d.wait_window("Confirm")
    d.key("Return")
    d.wait(lambda: d.app.poll() is not None, "the program to end", timeout=30)
    d.check(d.app.returncode == 0, "the program ends with status 0")
    settings = d.registry(r"HKCU\Software\Varnholt", "Conf-Exit")
    d.check(settings is not None and "0x1" in settings,
            "the options are in the registry as saved (Conf-Exit = 1)")


def installer(d):
    print("the installer")
    setups = glob.glob(os.path.join(d.build, "korvandel-*-setup.exe"))
    if len(setups) != 1:
        raise Failure("no single installer in %s" % d.build)
    program_files = os.path.join(d.prefix, "drive_c", "Program Files", "Varnholt", "Korvandel")
    start_menu = os.path.join(d.prefix, "drive_c", "ProgramData", "Microsoft", "Windows",
                              "Start Menu", "Programs", "Korvandel.lnk")
    code, _ = d.wine(setups[0], "/S", timeout=300)
    d.check(code == 0, "the silent install ends with status 0 (%s)" % code)
    installed = sorted(os.listdir(program_files)) if os.path.isdir(program_files) else []
    d.check(installed == sorted(["korvandel.exe", "Kvsys.dll", "kvwipe.exe", "kvhelp.chm",
                                 "Uninstall.exe"]),
            "Program Files holds the program, its library, kvwipe, the help and the "
            "uninstaller (%s)" % ", ".join(installed))
    d.check(os.path.exists(start_menu), "the Start menu has its entry")
    for key in (VERB, FOLDER_VERB):
        text = d.registry(key) or ""
        command = d.registry(key + "\\command") or ""
        d.check("Wipe with Korvandel" in text
                and re.search(r'"C:\\Program Files\\Varnholt\\Korvandel\\korvandel\.exe" -- "%1"',
                              command) is not None,
                "the right-click entry is registered under %s" % key.split("\\")[2])
    d.check(d.registry(UNINSTALL, "UninstallString") is not None,
            "the uninstaller is listed with the system's programs")

    # The user's settings stay when the program goes.
    d.wine("reg", "add", r"HKCU\Software\Varnholt", "/v", "Conf-Exit", "/t", "REG_DWORD", "/d",
           "0", "/f")
    uninstaller = "C:\\Program Files\\Varnholt\\Korvandel\\Uninstall.exe"
    code, _ = d.wine(uninstaller, "/S", timeout=120)
    # The uninstaller runs on from a copy of itself and returns at once.
    d.wait(lambda: not os.path.exists(program_files), "the uninstaller to finish", timeout=120)
    d.shot("uninstalled")
    d.check(not os.path.exists(program_files)
            and not os.path.exists(os.path.dirname(program_files)),
            "the program's folders are gone from Program Files")
    d.check(not os.path.exists(start_menu), "the Start menu entry is gone")
    d.check(d.registry(VERB) is None and d.registry(FOLDER_VERB) is None,
            "the right-click entries are gone")
    d.check(d.registry(UNINSTALL, "UninstallString") is None,
            "the uninstaller is no longer listed")
    kept = d.registry(r"HKCU\Software\Varnholt", "Conf-Exit")
    d.check(kept is not None and "0x0" in kept, "the user's settings are left alone")


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    build, shots = sys.argv[1], sys.argv[2]
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    # A prefix of the stage's own, so that the tests' registry and the
    # stage's never meet; it is kept between runs to spare its creation.
    desktop = WineDesktop(build, shots, os.path.join(build, "wine-desktop-prefix"))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    started = time.monotonic()
    try:
        desktop.start()
        # Each run starts from no settings, as a new user does.
        desktop.wine("reg", "delete", r"HKCU\Software\Varnholt", "/f")
        scenario(desktop)
        installer(desktop)
    except Failure as error:
        desktop.shot("failure")
        desktop.failures.append(str(error))
        print("  FAIL " + str(error))
    finally:
        desktop.stop()
    print("  (the stage took %.0f s)" % (time.monotonic() - started))
    if desktop.failures:
        print("wine desktop: %d check(s) failed; screenshots in %s"
              % (len(desktop.failures), shots))
        return 1
    print("wine desktop: all checks passed; screenshots in %s" % shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
