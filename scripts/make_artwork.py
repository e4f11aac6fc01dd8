#!/usr/bin/env python3
"""Generate Korvandel's artwork into ui/qt/resources/.

Everything here is drawn by hand as SVG text or, for the 8x8 list marks,
pixel by pixel into PNG files.  Only the Python standard library is used.

Run from anywhere:  python3 scripts/make_artwork.py
It rewrites every file it owns (and resources.qrc); it touches nothing else.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "ui", "qt", "resources")

ANIM_FRAMES = 24
ANIM_W, ANIM_H = 304, 60


# --------------------------------------------------------------------------
# small helpers
# --------------------------------------------------------------------------

def n(x):
    """Format a number compactly (at most two decimals, no trailing zeros)."""
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def svg(w, h, body):
    body = "\n".join("  " + line for line in body.strip("\n").split("\n"))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def pixel_path(rows, x0=0, y0=0):
    """Turn ASCII art ('X' = ink) into one path of unit squares.

    Horizontal runs are merged, so the result stays short and every edge
    lies on the pixel grid (perfectly crisp at 1:1).
    """
    parts = []
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            if row[x] == "X":
                start = x
                while x < len(row) and row[x] == "X":
                    x += 1
                parts.append(f"M{x0 + start} {y0 + y}h{x - start}v1h{start - x}z")
            else:
                x += 1
    return "".join(parts)


def gear_path(cx, cy, r_out, r_root, teeth, r_hole):
    """Closed gear outline plus a round hole (use fill-rule evenodd)."""
    step = 2 * math.pi / teeth
    tip = step * 0.22        # half-width of a tooth at the tip (radians)
    base = step * 0.30       # half-width of a tooth at the root
    p = []
    for i in range(teeth):
        a = -math.pi / 2 + i * step
        for ang, r in ((a - base, r_root), (a - tip, r_out),
                       (a + tip, r_out), (a + base, r_root)):
            p.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    d = "M" + " L".join(f"{n(x)} {n(y)}" for x, y in p) + "Z"
    d += (f"M{n(cx - r_hole)} {n(cy)}a{n(r_hole)} {n(r_hole)} 0 1 0 {n(2 * r_hole)} 0"
          f"a{n(r_hole)} {n(r_hole)} 0 1 0 {n(-2 * r_hole)} 0Z")
    return d


# --------------------------------------------------------------------------
# colours
# --------------------------------------------------------------------------

INK = "#000000"
BLUE = "#1f5fd0"
BLUE_DARK = "#123a85"
YELLOW = "#ffc81e"
YELLOW_DARK = "#8a6400"
RED = "#dc1e1e"
RED_DARK = "#7a0a0a"
GREEN = "#2fae3c"
GREEN_DARK = "#16651f"
GREY_LINE = "#5a5f69"
PAPER = "#ffffff"
PAPER_FOLD = "#d9dde4"
TEXT_LINE = "#a9b0bc"


# --------------------------------------------------------------------------
# caption bar glyphs
# --------------------------------------------------------------------------

def about_svg():
    return svg(15, 15, f"""
<circle cx="7.5" cy="7.5" r="6.5" fill="{PAPER}" stroke="{BLUE_DARK}"/>
<g fill="none" stroke="{BLUE}" stroke-width="1.5" stroke-linecap="round">
  <path d="M5.3 4.9C5.8 4.5 6.5 4.3 7.2 4.3C8.6 4.3 9.5 5 9.5 6.4V10.9"/>
  <path d="M9.5 7.7H7C5.6 7.7 4.6 8.3 4.6 9.4C4.6 10.4 5.4 11 6.4 11C7.8 11 9 10.4 9.5 9.4"/>
</g>
""")


def gear_svg(size, r_out, r_root, teeth, r_hole, stroke_w):
    c = size / 2
    return svg(size, size, f"""
<path fill="{YELLOW}" fill-rule="evenodd" stroke="{YELLOW_DARK}" stroke-width="{n(stroke_w)}"
      stroke-linejoin="round" d="{gear_path(c, c, r_out, r_root, teeth, r_hole)}"/>
""")


def options_svg():
    return gear_svg(11, 5.0, 3.6, 6, 1.4, 0.8)


def wipe_page_svg():
    return svg(16, 16, f"""
<g fill="none" stroke-linecap="round">
  <path d="M3.5 3.5L12.5 12.5M12.5 3.5L3.5 12.5" stroke="{RED_DARK}" stroke-width="4"/>
  <path d="M3.5 3.5L12.5 12.5M12.5 3.5L3.5 12.5" stroke="#f03232" stroke-width="2.4"/>
</g>
""")


# 13x11 caption buttons: pixel-aligned, two pixels thick, like the classic
# caption glyphs.  Drawn as ASCII art so they are crisp at 1:1.
MINIMIZE_ROWS = [
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    "...XXXXXXX...",
    "...XXXXXXX...",
    ".............",
    ".............",
]

HELP_ROWS = [
    ".............",
    ".....XXXX....",
    "....XX..XX...",
    "........XX...",
    ".......XX....",
    "......XX.....",
    "......XX.....",
    ".............",
    "......XX.....",
    "......XX.....",
    ".............",
]

CLOSE_ROWS = [
    ".............",
    ".............",
    "..XX.....XX..",
    "...XX...XX...",
    "....XX.XX....",
    ".....XXX.....",
    "....XX.XX....",
    "...XX...XX...",
    "..XX.....XX..",
    ".............",
    ".............",
]


def caption_button_svg(rows):
    return svg(13, 11, f'<path fill="{INK}" d="{pixel_path(rows)}"/>')


def pencil(x, y, angle, length, width, line_w):
    """A pencil lying along +x from its tip, placed with its tip at (x, y)."""
    h = width / 2
    cone = width          # length of the sharpened wood cone
    lead = cone * 0.4
    ferrule = length - width * 0.75
    return f"""
<g transform="translate({n(x)} {n(y)}) rotate({n(angle)})" stroke-linejoin="round">
  <path d="M0 0L{n(cone)} {n(-h)}V{n(h)}Z" fill="#f3d2a2" stroke="#7a5a32" stroke-width="{n(line_w)}"/>
  <path d="M0 0L{n(lead)} {n(-h * 0.4)}V{n(h * 0.4)}Z" fill="#333333"/>
  <rect x="{n(cone)}" y="{n(-h)}" width="{n(ferrule - cone)}" height="{n(width)}" fill="{YELLOW}" stroke="{YELLOW_DARK}" stroke-width="{n(line_w)}"/>
  <rect x="{n(ferrule)}" y="{n(-h)}" width="{n(length - ferrule)}" height="{n(width)}" fill="#ef7f95" stroke="#8a3040" stroke-width="{n(line_w)}"/>
</g>"""


def program_svg():
    return svg(16, 16, f"""
<path d="M1.5 0.5H9.5L13.5 4.5V15.5H1.5Z" fill="{PAPER}" stroke="{GREY_LINE}" stroke-linejoin="round"/>
<path d="M9.5 0.5V4.5H13.5" fill="{PAPER_FOLD}" stroke="{GREY_LINE}" stroke-linejoin="round"/>
<path d="M5.5 4.5C5.5 4.5 2.6 7.9 2.6 10A2.9 2.9 0 0 0 8.4 10C8.4 7.9 5.5 4.5 5.5 4.5Z" fill="#2b7de9" stroke="{BLUE_DARK}" stroke-width="0.8"/>
{pencil(7.8, 15.2, -45, 9.0, 3.0, 0.6)}
""")


def program_32_svg():
    lines = "".join(f"M5 {y}H{x2}" for y, x2 in ((7.5, 15), (10.5, 20), (13.5, 14)))
    return svg(32, 32, f"""
<path d="M3.5 1.5H19.5L26.5 8.5V30.5H3.5Z" fill="{PAPER}" stroke="{GREY_LINE}" stroke-linejoin="round"/>
<path d="M19.5 1.5V8.5H26.5" fill="{PAPER_FOLD}" stroke="{GREY_LINE}" stroke-linejoin="round"/>
<path d="{lines}" stroke="{TEXT_LINE}"/>
<path d="M11 12C11 12 5.5 18.5 5.5 22.5A5.5 5.5 0 0 0 16.5 22.5C16.5 18.5 11 12 11 12Z" fill="#2b7de9" stroke="{BLUE_DARK}"/>
<path d="M8.3 21.5C8.3 20.3 9 19 9.8 18" fill="none" stroke="#bcd8ff" stroke-width="1.4" stroke-linecap="round"/>
{pencil(15.5, 30.5, -45, 18.0, 5.6, 1.0)}
""")


# --------------------------------------------------------------------------
# page glyphs
# --------------------------------------------------------------------------

def page_help_svg():
    return svg(16, 15, f"""
<path d="M2.5 12.5V13A1.5 1.5 0 0 0 4 14.5H14.5V12.5" fill="{PAPER}" stroke="{GREY_LINE}"/>
<rect x="2.5" y="0.5" width="12" height="12" rx="1" fill="#2a5cc0" stroke="{BLUE_DARK}"/>
<rect x="2" y="0" width="2" height="13" fill="{BLUE_DARK}"/>
<path d="M6.7 4.6A2 2 0 1 1 9.6 6.4C9 6.8 8.7 7.2 8.7 8.1" fill="none" stroke="{YELLOW}" stroke-width="1.6" stroke-linecap="round"/>
<rect x="7.9" y="9.4" width="1.6" height="1.6" fill="{YELLOW}"/>
""")


def add_svg():
    return svg(16, 16, f"""
<path d="M6.5 2.5H9.5V6.5H13.5V9.5H9.5V13.5H6.5V9.5H2.5V6.5H6.5Z" fill="{GREEN}" stroke="{GREEN_DARK}"/>
""")


def remove_svg():
    return svg(16, 16, f"""
<path d="M2.5 6.5H13.5V9.5H2.5Z" fill="#e04040" stroke="{RED_DARK}"/>
""")


def clear_svg():
    # Three quarters of a circle around (8, 8.5), travelling clockwise and
    # open at the top right; the arrow head sits on the top end.
    cx, cy, r = 8.0, 8.5, 4.8
    a0, a1 = math.radians(5), math.radians(280)     # screen angles, y down
    sx, sy = cx + r * math.cos(a0), cy + r * math.sin(a0)
    ex, ey = cx + r * math.cos(a1), cy + r * math.sin(a1)
    dx, dy = -math.sin(a1), math.cos(a1)            # direction of travel at the end
    nx, ny = -dy, dx
    head = [(ex + dx * 3.2, ey + dy * 3.2),
            (ex + nx * 3.0, ey + ny * 3.0),
            (ex - nx * 3.0, ey - ny * 3.0)]
    arc = f"M{n(sx)} {n(sy)}A{n(r)} {n(r)} 0 1 1 {n(ex)} {n(ey)}"
    return svg(16, 16, f"""
<path d="{arc}" fill="none" stroke="{BLUE_DARK}" stroke-width="3.6"/>
<path d="{arc}" fill="none" stroke="#3f86e6" stroke-width="1.8"/>
<polygon points="{pts(head)}" fill="#3f86e6" stroke="{BLUE_DARK}" stroke-width="0.9" stroke-linejoin="round"/>
""")


def start_wipe_svg():
    strips = "".join(
        f'<rect x="{x}" y="10.5" width="2" height="{h}" fill="{PAPER}" stroke="{GREY_LINE}"/>'
        for x, h in ((2.5, 4), (5.5, 3), (8.5, 4), (11.5, 3)))
    return svg(16, 16, f"""
<rect x="4.5" y="0.5" width="7" height="7" fill="{PAPER}" stroke="{GREY_LINE}"/>
<path d="M6 2.5H10M6 4.5H9.5" stroke="{TEXT_LINE}"/>
{strips}
<rect x="1.5" y="5.5" width="13" height="5" rx="1" fill="#5c6470" stroke="#2c3038"/>
<path d="M3 7.5H13" stroke="#1c1f24"/>
<rect x="11" y="8.5" width="2" height="1" fill="#ff4a3a"/>
""")


# --------------------------------------------------------------------------
# menu icons (16x16)
# --------------------------------------------------------------------------

def menu_exit_svg():
    return svg(16, 16, f"""
<rect x="1.5" y="2.5" width="10" height="11" fill="{PAPER}" stroke="#3c4658"/>
<rect x="2" y="3" width="9" height="2" fill="{BLUE}"/>
<path d="M6.5 7H10.5V4.5L15 8.5L10.5 12.5V10H6.5Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-linejoin="round"/>
""")


def menu_help_svg():
    return svg(16, 16, f"""
<path d="M4.9 5.3A3.1 3.1 0 1 1 9.9 7.8C8.8 8.5 8 9.1 8 10.4V10.7" fill="none" stroke="{RED}" stroke-width="2.4" stroke-linecap="round"/>
<circle cx="8" cy="13.7" r="1.4" fill="{RED}"/>
""")


def menu_about_svg():
    return svg(16, 16, f"""
<circle cx="4.5" cy="4.5" r="3.5" fill="#e8413c" stroke="#8a1c18"/>
<rect x="8.5" y="1.5" width="6" height="6" fill="#3a78e0" stroke="{BLUE_DARK}"/>
<polygon points="8,8.5 13.5,14.5 2.5,14.5" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-linejoin="round"/>
""")


def burst(cx, cy, r_out, r_in, spikes):
    p = []
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / spikes
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts(p)


def menu_online_svg():
    return svg(16, 16, f"""
<rect x="0.5" y="3.5" width="12" height="9" rx="1" fill="#3c4658"/>
<rect x="1.5" y="4.5" width="10" height="6" fill="#a9d2f5"/>
<path d="M5 12.5H8V14.5H5Z M3.5 14.5H9.5V15.5H3.5Z" fill="#3c4658"/>
<polygon points="{burst(11.5, 4.5, 4.4, 2.0, 8)}" fill="#3fcf3f" stroke="{GREEN_DARK}" stroke-width="0.7" stroke-linejoin="round"/>
""")


def menu_options_svg():
    return gear_svg(16, 7.3, 5.3, 8, 2.1, 1.0)


def menu_contact_svg():
    return svg(16, 16, f"""
<rect x="1.5" y="3.5" width="13" height="9" fill="#fffaea" stroke="#6e6450"/>
<path d="M1.5 3.5L8 9L14.5 3.5M1.5 12.5L6 8M14.5 12.5L10 8" fill="none" stroke="#6e6450"/>
""")


def menu_update_svg():
    return svg(16, 16, f"""
<path d="M2.5 0.5H9.5L13.5 4.5V15.5H2.5Z" fill="{PAPER}" stroke="{GREY_LINE}" stroke-linejoin="round"/>
<path d="M9.5 0.5V4.5H13.5" fill="{PAPER_FOLD}" stroke="{GREY_LINE}" stroke-linejoin="round"/>
<path d="M5.3 10H10.7A2.7 2.7 0 1 0 9.9 11.95" fill="none" stroke="{BLUE}" stroke-width="1.6"/>
""")


# --------------------------------------------------------------------------
# about page
# --------------------------------------------------------------------------

# Letters of the "Varnholt" wordmark as stroke centre lines.  Units: cap
# height 16, x-height 11, stroke width 3, baseline at y=0 (y grows down).
# Each entry: (path with absolute coordinates, width of the inked box).
LETTERS = {
    "V": ("M1.5 -14.5L6.5 -1.5L11.5 -14.5", 13),
    "a": ("M9.5 -5.5A4 4 0 1 1 1.5 -5.5A4 4 0 1 1 9.5 -5.5M9.5 -9.5V-1.5", 11),
    "r": ("M1.5 -1.5V-9.5M1.5 -5.5A4 4 0 0 1 5.5 -9.5H7", 8.5),
    "n": ("M1.5 -1.5V-9.5M1.5 -5.5A4 4 0 0 1 9.5 -5.5V-1.5", 11),
    "h": ("M1.5 -1.5V-14.5M1.5 -5.5A4 4 0 0 1 9.5 -5.5V-1.5", 11),
    "o": ("M9.5 -5.5A4 4 0 1 1 1.5 -5.5A4 4 0 1 1 9.5 -5.5", 11),
    "l": ("M1.5 -1.5V-14.5", 3),
    "t": ("M3 -14V-4A2.5 2.5 0 0 0 5.5 -1.5H7M1.5 -9.5H7", 8.5),
}


def shift_path(d, dx):
    """Shift an absolute-coordinate path (M L H V A only) right by dx."""
    out, i, cmd = [], 0, None
    toks = []
    num = ""
    for ch in d:
        if ch.isalpha():
            if num:
                toks.append(num)
                num = ""
            toks.append(ch)
        elif ch in " ,":
            if num:
                toks.append(num)
                num = ""
        elif ch == "-" and num:
            toks.append(num)
            num = ch
        else:
            num += ch
    if num:
        toks.append(num)
    arg = 0
    for t in toks:
        if t.isalpha():
            cmd, arg = t, 0
            out.append(t)
            continue
        v = float(t)
        if cmd in "ML" and arg % 2 == 0:
            v += dx
        elif cmd == "H":
            v += dx
        elif cmd == "A" and arg % 7 == 5:
            v += dx
        arg += 1
        out.append(n(v))
    s = ""
    for t in out:
        if s and not t.isalpha() and not s[-1].isalpha():
            s += " "
        s += t
    return s


def wordmark(text, gap):
    x, parts = 0.0, []
    for ch in text:
        d, w = LETTERS[ch]
        parts.append(shift_path(d, x))
        x += w + gap
    return "".join(parts), x - gap


def logo_svg():
    d, width = wordmark("Varnholt", 2.6)
    scale = 1.2
    tx = (135 - width * scale) / 2
    hexagon = pts([(67.5 + 20 * math.cos(math.radians(a)), 22 + 20 * math.sin(math.radians(a)))
                   for a in range(-90, 270, 60)])
    return svg(135, 70, f"""
<polygon points="{hexagon}" fill="#1c2d64" stroke-linejoin="round"/>
<path d="M58 12L67.5 33" fill="none" stroke="{PAPER}" stroke-width="5" stroke-linecap="round"/>
<path d="M67.5 33L77 12" fill="none" stroke="#19b4c8" stroke-width="5" stroke-linecap="round"/>
<g transform="translate({n(tx)} 67) scale({scale})">
  <path d="{d}" fill="none" stroke="#1c2d64" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
</g>
""")


def about_icon_svg():
    lines = "".join(f"M12 {y}H{x2}" for y, x2 in ((13.5, 19), (16.5, 20), (19.5, 17)))
    return svg(32, 32, f"""
<path d="M16 1.5L28.5 5.5V15C28.5 22.5 23 27.8 16 30.5C9 27.8 3.5 22.5 3.5 15V5.5Z" fill="#2a5cc0" stroke="{BLUE_DARK}" stroke-linejoin="round"/>
<path d="M16 4L26 7.2V15C26 21 21.8 25.3 16 27.7Z" fill="#3f74d8"/>
<path d="M10.5 8.5H18.5L21.5 11.5V23.5H10.5Z" fill="{PAPER}" stroke="{BLUE_DARK}" stroke-linejoin="round"/>
<path d="M18.5 8.5V11.5H21.5" fill="{PAPER_FOLD}" stroke="{BLUE_DARK}" stroke-linejoin="round"/>
<path d="{lines}" stroke="{TEXT_LINE}"/>
""")


# --------------------------------------------------------------------------
# delete animation (304x60, 24 frames, loops)
# --------------------------------------------------------------------------

SHEETS_IN_FLIGHT = 3
START_X, START_Y = 34.0, 44.0    # hidden inside the folder
APEX_X, APEX_Y = 228.0, 11.0     # highest point, just before the bin
END_X, END_Y = 272.0, 50.0       # hidden inside the bin


# Each sheet tumbles its own way, so no two of the 24 frames are alike.
SPINS = ((-10, 360), (25, -360), (5, 720))     # (start angle, degrees per trip)


def flight(t):
    """Position and angle of a sheet at t in [0, 1) along its arc.

    x moves at constant speed; y follows a long rising parabola up to the
    apex and a short falling one down into the bin, so the sheet clears the
    rim and drops in.  t=0 and t=1 are both out of sight, so the loop is
    seamless.
    """
    x = START_X + (END_X - START_X) * t
    if x <= APEX_X:
        y = APEX_Y + (START_Y - APEX_Y) * ((APEX_X - x) / (APEX_X - START_X)) ** 2
    else:
        y = APEX_Y + (END_Y - APEX_Y) * ((x - APEX_X) / (END_X - APEX_X)) ** 2
    return x, y


def sheet(x, y, angle):
    return (f'<g transform="translate({n(x)} {n(y)}) rotate({n(angle)})">'
            f'<rect x="-6.5" y="-8" width="13" height="16" fill="{PAPER}" stroke="#7d8591"/>'
            f'<path d="M-3.5 -4H3.5M-3.5 -1H3.5M-3.5 2H1.5" stroke="{TEXT_LINE}"/></g>')


FOLDER_BACK = """<path d="M6.5 16.5H20.5L24.5 20.5H52.5V55.5H6.5Z" fill="#e0a400" stroke="#8a6400" stroke-linejoin="round"/>
<rect x="16.5" y="23.5" width="27" height="24" fill="#ffffff" stroke="#9aa1ab" transform="rotate(-6 30 35)"/>
<rect x="18.5" y="24.5" width="27" height="24" fill="#ffffff" stroke="#9aa1ab" transform="rotate(4 32 36)"/>"""

FOLDER_FRONT = """<path d="M6.5 55.5L14.5 31.5H62.5L52.5 55.5Z" fill="#ffd23c" stroke="#8a6400" stroke-linejoin="round"/>"""

BIN_BACK = """<ellipse cx="272" cy="25" rx="20" ry="5" fill="#5b616b" stroke="#3a3f47"/>"""

BIN_FRONT = """<path d="M252 25.5L256.5 56.5H287.5L292 25.5A20 5 0 0 1 252 25.5Z" fill="#a7adb6" stroke="#3a3f47" stroke-linejoin="round"/>
<path d="M262.5 33V51M272 34V52M281.5 33V51" stroke="#7b828c" stroke-width="2" stroke-linecap="round"/>"""


def anim_frame(frame):
    sheets = []
    for k in range(SHEETS_IN_FLIGHT):
        t = (frame / ANIM_FRAMES + k / SHEETS_IN_FLIGHT) % 1.0
        start, spin = SPINS[k]
        sheets.append((t, sheet(*flight(t), start + spin * t)))
    sheets.sort()
    body = "\n".join([FOLDER_BACK, BIN_BACK] + [s for _, s in sheets] + [FOLDER_FRONT, BIN_FRONT])
    return svg(ANIM_W, ANIM_H, body)


# --------------------------------------------------------------------------
# 8x8 list marks (24-bit RGB PNG, written by hand)
# --------------------------------------------------------------------------

WHITE = (255, 255, 255)

MARKS = {
    "mark_failed.png": ((255, 0, 0), [
        "..XXXX..",
        ".X....X.",
        "X......X",
        "XXXXXXXX",
        "XXXXXXXX",
        "X......X",
        ".X....X.",
        "..XXXX..",
    ]),
    "mark_risky.png": ((255, 0, 0), [
        "...XX...",
        "...XX...",
        "...XX...",
        "...XX...",
        "...XX...",
        "........",
        "...XX...",
        "...XX...",
    ]),
    "mark_normal.png": ((0, 128, 0), [
        "........",
        ".......X",
        "......XX",
        "X....XX.",
        "XX..XX..",
        ".XXXX...",
        "..XX....",
        "........",
    ]),
}


def png_rgb(width, height, pixels):
    """Encode rows of (r, g, b) tuples as an 8-bit truecolour PNG."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def mark_png(colour, rows):
    assert colour != WHITE and len(rows) == 8 and all(len(r) == 8 for r in rows)
    return png_rgb(8, 8, [[colour if c == "X" else WHITE for c in row] for row in rows])


# --------------------------------------------------------------------------
# output
# --------------------------------------------------------------------------

SVGS = {
    "about.svg": about_svg,
    "options.svg": options_svg,
    "wipe_page.svg": wipe_page_svg,
    "minimize.svg": lambda: caption_button_svg(MINIMIZE_ROWS),
    "help.svg": lambda: caption_button_svg(HELP_ROWS),
    "close.svg": lambda: caption_button_svg(CLOSE_ROWS),
    "program.svg": program_svg,
    "program_32.svg": program_32_svg,
    "page_help.svg": page_help_svg,
    "add.svg": add_svg,
    "remove.svg": remove_svg,
    "clear.svg": clear_svg,
    "start_wipe.svg": start_wipe_svg,
    "menu_exit.svg": menu_exit_svg,
    "menu_help.svg": menu_help_svg,
    "menu_about.svg": menu_about_svg,
    "menu_online.svg": menu_online_svg,
    "menu_options.svg": menu_options_svg,
    "menu_contact.svg": menu_contact_svg,
    "menu_update.svg": menu_update_svg,
    "logo.svg": logo_svg,
    "about_icon.svg": about_icon_svg,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    written = []

    def write(name, data):
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(os.path.join(OUT, name), mode) as f:
            f.write(data)
        written.append(name)

    for name, make in SVGS.items():
        write(name, make())
    for name, (colour, rows) in MARKS.items():
        write(name, mark_png(colour, rows))
    for frame in range(ANIM_FRAMES):
        write(f"anim_{frame:02d}.svg", anim_frame(frame))

    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    qrc += [f"    <file>{name}</file>" for name in written]
    qrc += ['</qresource>', '</RCC>', '']
    with open(os.path.join(OUT, "resources.qrc"), "w") as f:
        f.write("\n".join(qrc))
    print(f"wrote {len(written)} files and resources.qrc to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
