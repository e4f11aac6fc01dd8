#!/usr/bin/env python3
"""Turns the pictures of the windows (PNG files, as rsvg-convert renders the
shared SVG artwork) into what a Windows resource file takes.

  make_bitmaps.py bmp IN.png OUT.bmp
      a 32-bit bottom-up BMP whose colours are premultiplied by their alpha,
      ready for AlphaBlend with AC_SRC_ALPHA; an RGB picture (the list marks)
      comes out opaque
  make_bitmaps.py ico OUT.ico IN.png...
      an icon file with one image per PNG (32-bit colour and alpha, plus the
      AND mask that older readers need), in the order given

Only the Python standard library is used: PNG is decoded here (8-bit RGB or
RGBA, not interlaced), which is all that the artwork and rsvg-convert make.
"""

import struct
import sys
import zlib


def read_png(path):
    """(width, height, rows of (r, g, b, a) tuples, top row first)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG file" % path)
    pos = 8
    idat = b""
    width = height = colour = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise ValueError("%s: only 8-bit RGB or RGBA, not interlaced" % path)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    offset = 0
    for _ in range(height):
        kind = raw[offset]
        line = bytearray(raw[offset + 1:offset + 1 + stride])
        offset += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                raise ValueError("%s: unknown PNG filter %d" % (path, kind))
        previous = line
        pixels = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            pixels.append(tuple(px) if channels == 4 else (px[0], px[1], px[2], 255))
        rows.append(pixels)
    return width, height, rows


def bgra_bottom_up(rows, premultiply):
    out = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            if premultiply:
                r, g, b = (r * a + 127) // 255, (g * a + 127) // 255, (b * a + 127) // 255
            out += bytes((b, g, r, a))
    return bytes(out)


def info_header(width, height, image_size):
    # BITMAPINFOHEADER: 32 bits per pixel, BI_RGB.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, image_size, 2835, 2835, 0, 0)


def write_bmp(source, target):
    width, height, rows = read_png(source)
    pixels = bgra_bottom_up(rows, premultiply=True)
    header = info_header(width, height, len(pixels))
    with open(target, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0,
                            14 + len(header)))
        f.write(header + pixels)


def write_ico(target, sources):
    images = []
    for source in sources:
        width, height, rows = read_png(source)
        pixels = bgra_bottom_up(rows, premultiply=False)
        # The AND mask: one bit per pixel, rows padded to 32 bits, set where
        # the pixel is fully transparent.
        mask_stride = (width + 31) // 32 * 4
        mask = bytearray()
        for row in reversed(rows):
            line = bytearray(mask_stride)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    line[x // 8] |= 0x80 >> (x % 8)
            mask += line
        # An icon's header gives twice the height: the colour and the mask.
        body = info_header(width, height * 2, len(pixels) + len(mask)) + pixels + bytes(mask)
        images.append((width, height, body))
    with open(target, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)))
        offset = 6 + 16 * len(images)
        for width, height, body in images:
            f.write(struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(body),
                                offset))
            offset += len(body)
        for _, _, body in images:
            f.write(body)


def main(args):
    if len(args) == 3 and args[0] == "bmp":
        write_bmp(args[1], args[2])
    elif len(args) >= 3 and args[0] == "ico":
        write_ico(args[1], args[2:])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
