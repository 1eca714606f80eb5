#!/usr/bin/env python3
"""Writes the message-box sprite sheet: assets/msg-box.png and assets/msg-box.plist.

The pictures are flat colours with a darker border (the button captions their word in the
pixel font), packed in rows into one texture; the
plist is a format-2 sheet naming every frame the message boxes and their buttons use.
Run it from anywhere; the output is deterministic, so re-running changes nothing.
"""
import os
import struct
import sys
import zlib

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
SHEET_WIDTH = 512

# (frame name, width, height, fill colour RGBA)
FRAMES = [
    ("msg-box-bg-0.png", 400, 100, (40, 60, 90, 230)),         # small background
    ("msg-box-bg-1.png", 90, 90, (240, 226, 196, 255)),         # large background (nine-slice)
    ("btn_msg_bg_normal_0.png", 180, 70, (70, 160, 80, 255)),   # button frame 0
    ("btn_msg_bg_normal_1.png", 180, 70, (210, 120, 50, 255)),  # button frame 1
    ("btn_msg_bg_normal_3.png", 180, 70, (60, 110, 190, 255)),  # button frame 3
    ("msg-confirm.png", 100, 40, (250, 250, 250, 255)),
    ("msg-cancel.png", 100, 40, (250, 230, 200, 255)),
    ("msg-get.png", 100, 40, (255, 240, 120, 255)),
    ("msg-change.png", 100, 40, (200, 240, 255, 255)),
    ("ddz_msg_buy.png", 100, 40, (255, 200, 200, 255)),
    ("msg-cancel-x.png", 50, 50, (180, 40, 40, 255)),
    ("msg-box-bianjiao.png", 40, 40, (150, 100, 40, 255)),      # corner piece (bottom right)
]
BORDER = 2
# The caption pictures carry their word (pixel font, white on clear), so the buttons they
# label read in screenshots.
CAPTIONS = {
    "msg-confirm.png": "OK",
    "msg-cancel.png": "CANCEL",
    "msg-get.png": "GET",
    "msg-change.png": "CHANGE",
    "ddz_msg_buy.png": "BUY",
}
# Buttons drawn with their mark over the fill.
MARKS = {"msg-cancel-x.png": "X"}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, rows):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def pack(frames):
    """Shelf packing, left to right, rows top to bottom; 1 pixel apart."""
    placed, x, y, row_height = [], 0, 0, 0
    for name, w, h, colour in frames:
        if x + w > SHEET_WIDTH:
            x, y, row_height = 0, y + row_height + 1, 0
        placed.append((name, x, y, w, h, colour))
        x += w + 1
        row_height = max(row_height, h)
    return placed, y + row_height


def caption(rows, x0, y0, w, h, word, over=False):
    """`word` in white on the frame at (x0, y0): on clear pixels, or `over` what is drawn."""
    from pixel_art import Canvas  # noqa: E402  (tools/ is on the path when run from there)
    c = Canvas(w, h)
    c.text(word, (255, 255, 255))
    for y in range(h):
        for x in range(w):
            px = c.px[(y * w + x) * 4:(y * w + x + 1) * 4]
            if over and px[3] == 0:
                continue
            rows[y0 + y][(x0 + x) * 4:(x0 + x + 1) * 4] = px


def draw(placed, height):
    rows = [bytearray(SHEET_WIDTH * 4) for _ in range(height)]
    for name, x0, y0, w, h, (r, g, b, a) in placed:
        if name in CAPTIONS:
            caption(rows, x0, y0, w, h, CAPTIONS[name])
            continue
        edge = (r * 2 // 3, g * 2 // 3, b * 2 // 3, a)
        for y in range(h):
            for x in range(w):
                inner = BORDER <= x < w - BORDER and BORDER <= y < h - BORDER
                px = (r, g, b, a) if inner else edge
                o = (x0 + x) * 4
                rows[y0 + y][o:o + 4] = bytes(px)
        if name in MARKS:
            caption(rows, x0, y0, w, h, MARKS[name], over=True)
    return rows


def plist(placed, height):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', '<dict>', '    <key>frames</key>', '    <dict>']
    for name, x, y, w, h, _ in placed:
        out += ['        <key>%s</key>' % name, '        <dict>',
                '            <key>frame</key>', '            <string>{{%d,%d},{%d,%d}}</string>' % (x, y, w, h),
                '            <key>offset</key>', '            <string>{0,0}</string>',
                '            <key>rotated</key>', '            <false/>',
                '            <key>sourceColorRect</key>', '            <string>{{0,0},{%d,%d}}</string>' % (w, h),
                '            <key>sourceSize</key>', '            <string>{%d,%d}</string>' % (w, h),
                '        </dict>']
    out += ['    </dict>', '    <key>metadata</key>', '    <dict>',
            '        <key>format</key>', '        <integer>2</integer>',
            '        <key>size</key>', '        <string>{%d,%d}</string>' % (SHEET_WIDTH, height),
            '        <key>textureFileName</key>', '        <string>msg-box.png</string>',
            '    </dict>', '</dict>', '</plist>', '']
    return "\n".join(out)


def main():
    placed, height = pack(FRAMES)
    with open(os.path.join(ASSETS, "msg-box.png"), "wb") as f:
        f.write(png(SHEET_WIDTH, height, draw(placed, height)))
    with open(os.path.join(ASSETS, "msg-box.plist"), "w") as f:
        f.write(plist(placed, height))


if __name__ == "__main__":
    main()
