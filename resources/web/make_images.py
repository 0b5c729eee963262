#!/usr/bin/env python3
"""Draws the web wizard's images: make_images.py <output folder>.

Every picture is made here from simple shapes, so that no image file needs
to be kept in the tree. PNG images are RGBA, GIF images use a four-colour
palette."""

import os
import struct
import sys
import zlib

BLUE = (0x2f, 0x6f, 0xb3, 255)
LIGHT = (0xe8, 0xf0, 0xf8, 255)
GREEN = (0x3c, 0x9a, 0x3c, 255)
RED = (0xc8, 0x32, 0x32, 255)
ORANGE = (0xe8, 0x9a, 0x1c, 255)
GREY = (0xa0, 0xa0, 0xa0, 255)
CLEAR = (0, 0, 0, 0)


def canvas(width, height, colour=CLEAR):
    return [[colour] * width for _ in range(height)]


def rect(pixels, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(pixels), y1)):
        for x in range(max(0, x0), min(len(pixels[0]), x1)):
            pixels[y][x] = colour


def disc(pixels, colour):
    size = len(pixels)
    centre = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            if (x - centre) ** 2 + (y - centre) ** 2 <= (size / 2 - 1) ** 2:
                pixels[y][x] = colour


def triangle(pixels, colour, pointing):
    size = len(pixels)
    for i in range(size // 2):
        for j in range(i, size - i):
            x, y = (j, size // 4 + i) if pointing == "down" else (size // 4 + i, j)
            if 0 <= x < size and 0 <= y < size:
                pixels[y][x] = colour


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def gif(pixels):
    """A GIF with a palette of the first four colours used; LZW codes stay
    three bits wide because a clear code follows every two pixels."""
    height, width = len(pixels), len(pixels[0])
    palette = []
    for row in pixels:
        for p in row:
            if p not in palette:
                palette.append(p)
    palette = (palette + [CLEAR] * 4)[:4]
    transparent = palette.index(CLEAR) if CLEAR in palette else 0
    indexes = [palette.index(p) if p in palette else 0 for row in pixels for p in row]
    codes = []
    for i in range(0, len(indexes), 2):
        codes.append(4)
        codes.extend(indexes[i:i + 2])
    codes.append(5)
    bits, count, data = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += 3
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 0xFF)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + bytes(data[i:i + 255]) for i in range(0, len(data), 255))
    table = b"".join(bytes(p[:3]) for p in palette)
    control = b"\x21\xf9\x04\x01\x00\x00" + bytes([transparent]) + b"\x00"
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF1, 0, 0) + table + control +
            b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x02" + blocks + b"\x00\x3b")


def icon(colour, size=32, mark=None):
    pixels = canvas(size, size)
    disc(pixels, colour)
    if mark:
        rect(pixels, size // 3, size // 3, size - size // 3, size - size // 3, mark)
    return pixels


def band(colour, width=64, height=48):
    pixels = canvas(width, height, LIGHT)
    rect(pixels, 0, height - 6, width, height, colour)
    return pixels


def gauge(filled, end=None):
    pixels = canvas(4, 12, GREEN if filled else LIGHT)
    rect(pixels, 0, 0, 4, 1, GREY)
    rect(pixels, 0, 11, 4, 12, GREY)
    if end == "begin":
        rect(pixels, 0, 0, 1, 12, GREY)
    if end == "end":
        rect(pixels, 3, 0, 4, 12, GREY)
    return pixels


def arrow(colour, pointing, size=12):
    pixels = canvas(size, size)
    triangle(pixels, colour, pointing)
    return pixels


def logo():
    pixels = canvas(160, 40)
    rect(pixels, 0, 8, 24, 32, BLUE)
    rect(pixels, 6, 14, 18, 26, LIGHT)
    for i in range(5):
        rect(pixels, 32 + i * 24, 14, 50 + i * 24, 26, BLUE)
    return pixels


IMAGES = {
    "images/collapse.gif": lambda: arrow(BLUE, "down"),
    "images/dropdown-arrow-active.gif": lambda: arrow(BLUE, "down", 8),
    "images/dropdown-arrow.gif": lambda: arrow(GREY, "down", 8),
    "images/expand.gif": lambda: arrow(BLUE, "right"),
    "images/indicator.gif": lambda: icon(BLUE, 16, LIGHT),
    "images/gauge/begin-empty.gif": lambda: gauge(False, "begin"),
    "images/gauge/begin-filled.gif": lambda: gauge(True, "begin"),
    "images/gauge/empty.gif": lambda: gauge(False),
    "images/gauge/end-empty.gif": lambda: gauge(False, "end"),
    "images/gauge/end-filled.gif": lambda: gauge(True, "end"),
    "images/gauge/fill.gif": lambda: gauge(True),
    "images/arr_collapse.png": lambda: arrow(BLUE, "down"),
    "images/arr_expand.png": lambda: arrow(BLUE, "right"),
    "images/att_small.png": lambda: icon(ORANGE, 16, LIGHT),
    "images/company_logo.png": logo,
    "images/error.png": lambda: icon(RED, 16, LIGHT),
    "images/header_add_remove_components_bg.png": lambda: band(GREEN),
    "images/header_install_upgrade_product_bg.png": lambda: band(BLUE),
    "images/header_login_bg.png": lambda: band(GREY),
    "images/header_main_bg.png": lambda: band(BLUE),
    "images/header_repair_products_bg.png": lambda: band(ORANGE),
    "images/header_uninstall_patch_bg.png": lambda: band(RED),
    "images/header_uninstall_product_bg.png": lambda: band(RED),
    "images/header_update_components_bg.png": lambda: band(ORANGE),
    "images/icon_add_remove_components_bg.png": lambda: icon(GREEN, 48, LIGHT),
    "images/icon_add_remove_components_disabled_bg.png": lambda: icon(GREY, 48, LIGHT),
    "images/icon_arrow_disabled_bg.png": lambda: arrow(GREY, "right", 16),
    "images/icon_arrow.png": lambda: arrow(BLUE, "right", 16),
    "images/icon_default_bg.png": lambda: icon(BLUE, 48),
    "images/icon_default_product_disabled.png": lambda: icon(GREY, 48, LIGHT),
    "images/icon_default_product.png": lambda: icon(BLUE, 48, LIGHT),
    "images/icon_installed_bg.png": lambda: icon(GREEN, 16),
    "images/icon_install_upgrade_product_bg.png": lambda: icon(BLUE, 48, GREEN),
    "images/icon_not_installed_bg.png": lambda: icon(GREY, 16),
    "images/icon_partly_installed_bg.png": lambda: icon(ORANGE, 16),
    "images/icon_prod1.png": lambda: icon(BLUE, 32, ORANGE),
    "images/icon_prod2.png": lambda: icon(GREEN, 32, ORANGE),
    "images/icon_repair_product_bg.png": lambda: icon(ORANGE, 48, LIGHT),
    "images/icon_uninstall_patch_bg.png": lambda: icon(RED, 48, GREY),
    "images/icon_uninstall_product_bg.png": lambda: icon(RED, 48, LIGHT),
    "images/icon_update_components_bg.png": lambda: icon(ORANGE, 48, GREEN),
    "images/icon_updates_available_bg.png": lambda: icon(ORANGE, 16),
    "images/installed.png": lambda: icon(GREEN, 16),
    "images/mixed.png": lambda: icon(ORANGE, 16, GREEN),
    "images/not-installed.png": lambda: icon(GREY, 16),
    "images/ok.png": lambda: icon(GREEN, 16, LIGHT),
}


def main():
    out = sys.argv[1]
    for name, draw in IMAGES.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = gif(draw()) if name.endswith(".gif") else png(draw())
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
