#!/usr/bin/env python3
"""Runs the Windows build of korvandel under Wine on a real X server (Xvfb)
under a real window manager (openbox), drives it with xdotool as a user
would, and checks what the window manager, the disk and the registry see.
Then installs the installer silently, checks what it put in place, and
uninstalls it again. Each step leaves a screenshot in the shots folder.

The scenario is scenario.py's; this is its driver for the Windows program,
with the steps only this front end has. Wine takes no synthetic key events
sent to one window (xdotool key --window): the window is activated and real
keys are sent.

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

from desktop import (HELP_TITLE, MAIN_TITLE, Desktop, Failure, prepare_shots, report, run_steps,
                     write_file)
from scenario import appearance, scenario

VERB = r"Software\Classes\*\shell\Korvandel.Wipe"
FOLDER_VERB = r"Software\Classes\Directory\shell\Korvandel.Wipe"
BIN_VERB = (r"Software\Classes\CLSID\{645FF040-5081-101B-9F08-00AA002F954E}"
            r"\shell\Korvandel.WipeTrash")
UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvandel"


def windows_path(path):
    """The Wine path of a host path (drive Z: is the host's root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineDesktop(Desktop):
    """The Windows program under Wine: every window on the private display
    is the program's or Wine's own."""

    # Wine starts slowly on a busy machine: windows get this long to appear.
    START = 120.0
    DIALOG = 30.0
    PROGRESS = 30.0
    STILL_DRAGS = (("info panel", 150, 40, 1), ("status label", 30, 259, 1),
                   ("caption bar, right button", 160, 10, 3))
    MOVING_DRAG = (60, 295, "a drag on the page's background moves the window")
    ESCAPE_KEYS = ("Escape",)
    ESCAPE_CHECK = "Escape asks before it stops"

    def __init__(self, build, shots, prefix):
        super().__init__(os.path.join(build, "bin", "korvandel.exe"), shots)
        self.build = build
        self.prefix = os.path.abspath(prefix)
        self.app_folder = None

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
        self.main = self.wait_window(MAIN_TITLE, timeout=self.START)

    def windows(self, title):
        # Wine's processes are not the one started: every window on this
        # private display is the program's or Wine's own.
        out = self.run("xdotool", "search", "--all", "--onlyvisible", "--name",
                       "^" + re.escape(title) + "$", check=False)
        return [int(w) for w in out.split()]

    def popups(self):
        out = self.run("xdotool", "search", "--onlyvisible", "--class", "korvandel", check=False)
        return self.menus_among(out.split())

    def registry(self, key, value=None):
        """The text `reg query` gives for `key` (HKLM unless it says), or None."""
        args = ["reg", "query", key if key.startswith("HK") else "HKLM\\" + key]
        args += ["/ve"] if value is None else ["/v", value]
        code, out = self.wine(*args)
        return out if code == 0 else None

    # --- the scenario's hooks (scenario.py) ---------------------------------

    def launch(self, listed):
        # The options are the defaults (no key yet): every question but the
        # two list questions is on, one pass, the log written. The program
        # runs from a copy of its own, so that its log lands there and the
        # build stays as it was.
        self.app_folder = os.path.join(self.tmp, "app")
        os.makedirs(self.app_folder)
        for name in ("korvandel.exe", "Kvsys.dll", "kvhelp.chm"):
            shutil.copy2(os.path.join(self.build, "bin", name), self.app_folder)
        self.start_program(os.path.join(self.app_folder, "korvandel.exe"),
                           [windows_path(p) for p in listed])

    def list_by_hand(self, listed):
        pass  # listed on the command line

    def menu_shown(self, menus):
        return len(menus) >= 1

    def after_drag(self):
        self.key("Escape")  # whatever the right button opened

    def own_steps(self):
        help_and_pages(self)

    def progress_checks(self, progress):
        pass

    def cancel_then_alt_s(self, progress, confirm):
        self.key("Escape")
        self.wait_gone(confirm, "the stop question")
        self.activate(progress)
        self.key("alt+s")

    def after_stop(self, left_at):
        pass

    def hand_over(self, folder):
        return (second_program(self, folder),)

    def after_whole_run(self, left_at):
        log = os.path.join(self.app_folder, "KV_LastLog.Txt")
        text = open(log, "rb").read() if os.path.exists(log) else b""
        self.check(b"Total Selected Files = " in text and text.endswith(b"\r\n"),
                   "the log is written beside the program")

    def after_exit(self):
        settings = self.registry(r"HKCU\Software\Varnholt", "Conf-Exit")
        self.check(settings is not None and "0x1" in settings,
                   "the options are in the registry as saved (Conf-Exit = 1)")


def help_and_pages(d):
    main = d.main
    d.activate(main)
    d.key("F1")
    help_window = d.wait_window(HELP_TITLE, timeout=60)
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


def second_program(d, folder):
    """A second program started with an item hands it over to the running
    one and ends. Returns the item."""
    print("a second program hands its item over")
    handed = os.path.join(folder, "handed over.txt")
    write_file(handed, 1000)
    second = subprocess.Popen(["wine", os.path.join(d.app_folder, "korvandel.exe"), "--",
                               windows_path(handed)], env=d.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    d.procs.append(second)
    d.wait(lambda: second.poll() is not None, "the second program to end", timeout=d.START)
    d.check(second.returncode == 0 and len(d.windows(MAIN_TITLE)) == 1,
            "the second program ends with status 0 and opens no window of its own")
    return handed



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
    d.check("Wipe Trash" in (d.registry(BIN_VERB) or "")
            and re.search(r'"C:\\Program Files\\Varnholt\\Korvandel\\korvandel\.exe" --wipe-trash',
                          d.registry(BIN_VERB + "\\command") or "") is not None,
            "the Recycle Bin's Wipe Trash entry is registered")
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
    d.check(d.registry(VERB) is None and d.registry(FOLDER_VERB) is None
            and d.registry(BIN_VERB) is None,
            "the right-click entries are gone")
    d.check(d.registry(UNINSTALL, "UninstallString") is None,
            "the uninstaller is no longer listed")
    kept = d.registry(r"HKCU\Software\Varnholt", "Conf-Exit")
    d.check(kept is not None and "0x0" in kept, "the user's settings are left alone")


# The system colours of a dark and of a high-contrast scheme, as
# HKCU\Control Panel\Colors holds them ("R G B"), and the DPI of each scale.
DARK = {"ButtonFace": "53 53 53", "Window": "45 45 45", "WindowText": "238 238 236",
        "ButtonText": "238 238 236", "Menu": "53 53 53", "MenuText": "238 238 236",
        "GrayText": "146 146 146", "Highlight": "21 83 158", "HighlightText": "255 255 255",
        "ButtonShadow": "30 30 30", "ButtonHilight": "90 90 90", "ButtonLight": "70 70 70",
        "ButtonDkShadow": "10 10 10", "InfoWindow": "53 53 53", "InfoText": "238 238 236",
        "Background": "40 40 40"}
HIGH_CONTRAST = {"ButtonFace": "0 0 0", "Window": "0 0 0", "WindowText": "255 255 255",
                 "ButtonText": "255 255 255", "Menu": "0 0 0", "MenuText": "255 255 255",
                 "GrayText": "63 242 63", "Highlight": "26 235 255", "HighlightText": "0 0 0",
                 "ButtonShadow": "128 128 128", "ButtonHilight": "255 255 255",
                 "ButtonLight": "192 192 192", "ButtonDkShadow": "255 255 255",
                 "InfoWindow": "0 0 0", "InfoText": "255 255 255", "Background": "0 0 0"}
APPEARANCES = (("light", {}, 96), ("dark", DARK, 96), ("high-contrast", HIGH_CONTRAST, 96),
               ("scale-150", {}, 144), ("scale-200", {}, 192), ("dark-scale-200", DARK, 192))
COLORS = r"HKCU\Control Panel\Colors"
DESKTOP = r"HKCU\Control Panel\Desktop"
# A visual style draws in its own colours: a colour scheme shows with none,
# as high-contrast Windows has none.
THEME_MANAGER = r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager"


def appearances(d, shots):
    """The window under each of APPEARANCES: the scheme's system colours and
    the DPI set in the prefix's registry before the program starts, and put
    back afterwards. The shots land in `shots` as win32-CASE-PAGE.png."""
    fresh_settings(d)
    saved = os.path.join(d.tmp, "colors.reg")
    d.wine("reg", "export", COLORS, windows_path(saved), "/y")

    def restore():
        d.wine("reg", "delete", COLORS, "/f")
        if os.path.exists(saved):
            d.wine("reg", "import", windows_path(saved))
        d.wine("reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "96", "/f")
        d.wine("reg", "add", THEME_MANAGER, "/v", "ThemeActive", "/t", "REG_SZ", "/d", "1", "/f")

    try:
        for case, colours, dpi in APPEARANCES:
            if colours:
                d.wine("reg", "add", THEME_MANAGER, "/v", "ThemeActive", "/t", "REG_SZ", "/d",
                       "0", "/f")
            for name, value in colours.items():
                d.wine("reg", "add", COLORS, "/v", name, "/t", "REG_SZ", "/d", value, "/f")
            d.wine("reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                   "/f")
            d.start_program()
            appearance(d, shots, "win32", case)
            restore()
    finally:
        restore()


def fresh_settings(d):
    """Each run starts from no settings, as a new user does."""
    d.wine("reg", "delete", r"HKCU\Software\Varnholt", "/f")


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    build, shots = sys.argv[1], sys.argv[2]
    prepare_shots(shots)
    # A prefix of the stage's own, so that the tests' registry and the
    # stage's never meet; it is kept between runs to spare its creation.
    desktop = WineDesktop(build, shots, os.path.join(build, "wine-desktop-prefix"))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    started = time.monotonic()
    # The appearance shots go beside the Qt stage's, in build/desktop-shots.
    looks = os.path.join(os.path.dirname(os.path.abspath(build)), "desktop-shots")
    os.makedirs(looks, exist_ok=True)
    for name in os.listdir(looks):
        if name.startswith("win32-"):
            os.remove(os.path.join(looks, name))
    failures = run_steps(desktop, fresh_settings, scenario, installer,
                         lambda d: appearances(d, looks))
    print("  (the stage took %.0f s)" % (time.monotonic() - started))
    return report("wine desktop", failures, shots)


if __name__ == "__main__":
    sys.exit(main())
