"""The scenario that both real-desktop stages take their program through, as
a user would: start-up, the program picture, moving the window, the keys
that open a modal window, a run stopped half-way, a whole run and the exit.
What the two front ends do differently is asked of the driver `d` (a
desktop.Desktop): its timeouts and tables below, and its hooks:

  launch(listed)          starts the program; the files are listed at once
                          or by list_by_hand
  list_by_hand(listed)    lists the files as the user would, once the
                          program runs
  menu_shown(menus)       whether `menus` is the pop-up menu's windows
  after_drag()            clears what a drag that moved nothing opened
  own_steps()             the front end's own steps before the runs
  progress_checks(p)      further checks on the progress window
  cancel_then_alt_s(p, c) answers the stop question `c` with Cancel, then
                          asks again with Alt+S
  after_stop(left_at)     further checks once the stopped run has ended
  hand_over(folder)       further files listed while the program runs
  after_whole_run(left_at) further checks after the whole run
  after_exit()            further checks once the program has ended

Driver attributes: START (seconds the main window gets to appear), DIALOG
(the open dialog), PROGRESS (the progress window); STILL_DRAGS, the (name,
x, y, button) drags that leave the window where it is; MOVING_DRAG, the
(x, y, check) drag that moves it after those; ESCAPE_KEYS and ESCAPE_CHECK,
the keys sent to the progress window and the check that Escape asks first.
"""

import os
import time

from desktop import BIG, MAIN_TITLE, SCREEN, write_file

START_WIPING = (189, 293)


def files_to_wipe(d):
    """A folder with two big files, which keep a run busy for the seconds a
    stop takes, and a small one after them. Returns the folder and the
    files."""
    folder = os.path.join(d.tmp, "wipe me")
    os.makedirs(folder)
    listed = tuple(os.path.join(folder, name) for name in ("big.bin", "more.bin", "after.txt"))
    for path in listed:
        write_file(path, 1000 if path.endswith(".txt") else BIG)
    return folder, listed


def start_up(d):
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
    return geometry


def program_picture(d, geometry):
    print("program picture")
    main = d.main
    d.click(main, 14, 10, button=3)
    menus = d.wait(d.popups, "the pop-up menu")
    d.shot("picture-menu")
    d.check(d.menu_shown(menus), "a right click on the program picture opens the pop-up menu")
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


def moving(d):
    print("moving")
    main = d.main
    start = d.place(main)
    d.drag(main, 160, 10, 100, 80)
    moved = d.wait(lambda: d.place(main) if d.place(main) != start else None,
                   "the window to move", timeout=5)
    d.shot("dragged-by-caption")
    d.check(moved == (start[0] + 100, start[1] + 80),
            "a drag on the caption bar moves the window (%s -> %s)" % (start, moved))
    for name, x, y, button in d.STILL_DRAGS:
        before = d.place(main)
        d.drag(main, x, y, 60, 40, button)
        d.shot("drag-" + name.replace(" ", "-").replace(",", ""))
        d.check(d.place(main) == before, "a drag that starts on the %s does not move it" % name)
        d.after_drag()
    x, y, message = d.MOVING_DRAG
    before = d.place(main)
    d.drag(main, x, y, -100, -80)
    d.check(d.place(main) == (before[0] - 100, before[1] - 80), message)


def modal_keys(d, listed):
    print("keys that open a modal window")
    main = d.main
    d.list_by_hand(listed)
    d.activate(main)
    opens_once(d, "Insert", "Select File(s)", "Insert opens the open dialog once",
               timeout=d.DIALOG)
    d.activate(main)
    opens_once(d, "F10", "Confirm", "F10 asks the exit question once")


def opens_once(d, key, title, message, timeout=20.0):
    """`key` opens the window named `title`, once; Escape closes it."""
    d.key(key)
    window = d.wait_window(title, timeout=timeout)
    d.shot(key.lower().replace("+", "-"))
    d.key("Escape")
    d.wait_gone(window, "the window %r" % title)
    d.check(d.stays_away(title), message)


def start_wiping(d):
    """Start Wiping, and Enter to the question it asks."""
    d.activate(d.main)
    d.click(d.main, *START_WIPING)
    d.wait_window("Warning")  # it asks first
    d.shot("start-wiping")
    d.key("Return")


def stopped_run(d, listed):
    """Stops a run in its first file. Returns where the main window was left."""
    print("a stopped run")
    main = d.main
    d.activate(main)
    left_at = d.place(main)
    start_wiping(d)
    progress = d.wait_window("Wiping...", timeout=d.PROGRESS)
    d.shot("progress")
    d.check(d.name(progress) == "Wiping...", "the progress window is titled 'Wiping...'")
    d.check("_NET_WM_STATE_ABOVE" in d.prop(progress, "_NET_WM_STATE"),
            "the progress window stays on top")
    d.progress_checks(progress)
    d.check(not d.viewable(main), "the main window is hidden during the run")
    d.activate(progress)
    d.key(*d.ESCAPE_KEYS)
    confirm = d.wait_window("Confirm")
    d.shot("escape-asks")
    d.check(d.viewable(progress), d.ESCAPE_CHECK)
    d.cancel_then_alt_s(progress, confirm)
    d.wait_window("Confirm")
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
    for path in listed[:2]:
        print("  (%s is %s)" % (os.path.basename(path), "gone" if not os.path.exists(path) else
                                "there, %d bytes" % os.path.getsize(path)))
    d.check(os.path.getsize(listed[-1]) == 1000, "the file not reached is untouched")
    d.check(d.place(main) == left_at, "the main window is back where it was left (%s)"
            % (d.place(main),))
    d.after_stop(left_at)
    return left_at


def whole_run(d, listed, left_at):
    """A run to its end over what the stopped run left in the list."""
    print("a whole run")
    main = d.main
    start_wiping(d)
    d.wait(lambda: d.viewable(main) and not d.windows("Wiping...")
           and not any(os.path.exists(p) for p in listed),
           "the second run to end", timeout=180)
    d.shot("second-run")
    d.check(not any(os.path.exists(p) for p in listed),
            "what the stopped run left is in the list: the second run wipes it, and "
            "whatever was handed over")
    d.after_whole_run(left_at)


def appearance(d, shots, front_end, case):
    """Each page of the window as the desktop's theme or scale `case` draws
    it, saved as FRONT_END-CASE-PAGE.png in `shots`; then the program ends.
    The window must show whole: at a scale, the window grows with it."""
    print("the window under %s" % case)
    for key, page in (("F2", "wipe"), ("F3", "options"), ("F5", "about")):
        d.activate(d.main)
        d.key(key)
        time.sleep(0.8)
        d.window_shot(d.main, os.path.join(shots, "%s-%s-%s.png" % (front_end, case, page)))
    values = d.info(d.main)
    scale = {"150": 1.5, "200": 2}.get(case.rsplit("-", 1)[-1], 1)
    d.check(values["width"] >= int(378 * scale) and values["height"] >= int(321 * scale),
            "under %s the window is %dx%d" % (case, values["width"], values["height"]))
    d.activate(d.main)
    d.key("F10")
    d.wait_window("Confirm")
    d.key("Return")
    d.wait(lambda: d.app.poll() is not None, "the program to end", timeout=30)


def exit_program(d):
    print("exit")
    d.activate(d.main)
    d.key("F10")
    d.wait_window("Confirm")
    d.key("Return")
    d.wait(lambda: d.app.poll() is not None, "the program to end", timeout=30)
    d.check(d.app.returncode == 0, "the program ends with status 0")
    d.after_exit()


def scenario(d):
    folder, listed = files_to_wipe(d)
    d.launch(listed)
    geometry = start_up(d)
    program_picture(d, geometry)
    moving(d)
    modal_keys(d, listed)
    d.own_steps()
    left_at = stopped_run(d, listed)
    listed += d.hand_over(folder)
    whole_run(d, listed, left_at)
    exit_program(d)
