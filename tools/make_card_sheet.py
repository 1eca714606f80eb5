#!/usr/bin/env python3
"""Writes the Dou Di Zhu card sheet (CardLayer1.plist / CardLayer1.png) and the digit strip of
the opponents' card counts (brovddz_other_card_num.png) into assets/

Every frame is a plain filled rectangle with a darker border, its colour derived from its name,
so rows built from the sheet are real sprites of the right sizes. Run it from anywhere; the
output is deterministic, so re-running changes nothing.
"""
import os
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
sys.path.insert(0, HERE)
from make_msg_box_sheet import png as png_of_rows  # noqa: E402  (the PNG writer of the shipped sheets)
SHEET = "CardLayer1"
SHEET_WIDTH = 1024

CARD = (140, 190)  # the layout's single-card size


def frame_list():
    frames = []

    def add(name, size):
        frames.append((name, size))

    for name in ("cardback.png", "card28.png", "card13.png", "card14.png", "new_card_bg.png",
                 "show_card_bg.png", "p_shadow.png", "gold_card_focus.png", "fs_card_ani_0.png",
                 "fs_card_ani_1.png"):
        add(name, CARD)
    add("flycard.png", (100, 136))
    # Number faces by colour (row mod 2) and index; indexes 13 and 14 are the joker slots of
    # rows 1..3, which the wire can name too.
    for colour in range(2):
        for index in range(15):
            add("new_card_num_%d_%d.png" % (colour, index), (28, 36))
    for row in range(4):
        add("new_card_type_s_%d.png" % row, (24, 24))
    for big in (0, 1, 2, 3, 10, 11, 12):
        add("new_card_type_%d.png" % big, (90, 110))
    for joker in (13, 14):
        add("show_cards_%d.png" % joker, (100, 150))
    for index in list(range(15)) + [28]:
        add("CJCard%d.png" % index, (40, 40))
    add("srddz_landower.png", (48, 48))
    # The own hand's buttons, their captions and the tip.
    for name in ("kletddz_btn_normal_1.png", "kletddz_btn_normal_2.png", "kletddz_btn_disable_1.png"):
        add(name, (180, 80))
    for index in range(13):
        add("kletddz_btn_word_%d.png" % index, (110, 44))
    for index in (1, 2, 4, 5, 6):
        add("kletddz_btn_word_dis_%d.png" % index, (110, 44))
    add("brovddz_tips_cardsmallwron.png", (400, 60))
    # The opponents' stack and warning frame, and the frame of the shown-card blocks.
    add("kletddz_sypai.png", (70, 95))
    add("kletddz_kuang_fg.png", (160, 220))
    add("kletddz_kuang_tp.png", (60, 60))
    return frames


def png(width, height, pixels):
    """pixels: bytearray of RGBA rows, top row first."""
    stride = width * 4
    return png_of_rows(width, height, [pixels[y * stride:(y + 1) * stride] for y in range(height)])


def colour_of(name):
    h = zlib.crc32(name.encode()) & 0xFFFFFF
    return (96 + (h & 0x7F), 96 + ((h >> 8) & 0x7F), 96 + ((h >> 16) & 0x7F))


def fill(pixels, width, x0, y0, w, h, rgb):
    inner = bytes(rgb + (255,))
    edge = bytes(tuple(c // 2 for c in rgb) + (255,))
    for y in range(h):
        if y == 0 or y == h - 1:
            line = edge * w
        else:
            line = edge + inner * (w - 2) + edge
        start = ((y0 + y) * width + x0) * 4
        pixels[start:start + w * 4] = line


def pack(frames):
    """Shelf packing, tallest first; returns ({name: (x, y, w, h)}, height)."""
    order = sorted(frames, key=lambda f: (-f[1][1], f[0]))
    placed = {}
    x = y = shelf = 0
    for name, (w, h) in order:
        if x + w > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        placed[name] = (x, y, w, h)
        x += w
        shelf = max(shelf, h)
    return placed, y + shelf


def plist(placed, width, height):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "    <dict>",
           "        <key>frames</key>", "        <dict>"]
    for name in sorted(placed):
        x, y, w, h = placed[name]
        out += ["            <key>%s</key>" % name, "            <dict>",
                "                <key>frame</key>", "                <string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
                "                <key>offset</key>", "                <string>{0,0}</string>",
                "                <key>rotated</key>", "                <false/>",
                "                <key>sourceColorRect</key>", "                <string>{{0,0},{%d,%d}}</string>" % (w, h),
                "                <key>sourceSize</key>", "                <string>{%d,%d}</string>" % (w, h),
                "            </dict>"]
    out += ["        </dict>", "        <key>metadata</key>", "        <dict>",
            "            <key>format</key>", "            <integer>2</integer>",
            "            <key>textureFileName</key>", "            <string>%s.png</string>" % SHEET,
            "            <key>size</key>", "            <string>{%d,%d}</string>" % (width, height),
            "        </dict>", "    </dict>", "</plist>", ""]
    return "\n".join(out)


def write(name, data):
    with open(os.path.join(ASSETS, name), "wb") as f:
        f.write(data)


def main():
    frames = frame_list()
    placed, height = pack(frames)
    pixels = bytearray(SHEET_WIDTH * height * 4)
    for name, (x, y, w, h) in placed.items():
        fill(pixels, SHEET_WIDTH, x, y, w, h, colour_of(name))
    write(SHEET + ".png", png(SHEET_WIDTH, height, pixels))
    write(SHEET + ".plist", plist(placed, SHEET_WIDTH, height).encode())

    # The digit strip "0123456789": ten cells of the layout's 24 x 34 count size.
    cell_w, cell_h = 24, 34
    strip = bytearray(cell_w * 10 * cell_h * 4)
    for digit in range(10):
        fill(strip, cell_w * 10, digit * cell_w, 0, cell_w, cell_h, colour_of("digit%d" % digit))
    write("brovddz_other_card_num.png", png(cell_w * 10, cell_h, strip))


if __name__ == "__main__":
    main()
