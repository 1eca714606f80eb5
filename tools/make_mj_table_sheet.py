#!/usr/bin/env python3
"""Writes the pictures of the mahjong table view into assets/: the sheet of the view's own
frames (DrebMJ_HomeView.plist / DrebMJ_HomeView.png: the start-now button with its two seat
count captions and the talk button) and the two table backgrounds (yulkmj_zm.jpg for the
three-dimensional table and jeftmj_table_2d.jpg for the two-dimensional one, PNGs under the
names the view asks for; the engine decodes by content).

Every picture is a plain filled rectangle with a darker border, as the card sheet's are, so
the table's widgets are real sprites of sensible sizes. The output is deterministic.
"""
import make_card_sheet as sheet

FRAMES = [
    ("yulkmj_zb_dh.png", (240, 90)),
    ("yulkmj_zb_dh2.png", (160, 40)),
    ("yulkmj_zb_dh3.png", (160, 40)),
    ("yulkmj_yx_lt.png", (80, 80)),
]
FILES = [
    ("yulkmj_zm.jpg", (1280, 720)),
    ("jeftmj_table_2d.jpg", (1280, 720)),
]


def picture(name, size):
    w, h = size
    pixels = bytearray(w * h * 4)
    sheet.fill(pixels, w, 0, 0, w, h, sheet.colour_of(name))
    return sheet.png(w, h, pixels)


def main():
    placed, height = sheet.pack(FRAMES)
    pixels = bytearray(sheet.SHEET_WIDTH * height * 4)
    for name, (x, y, w, h) in placed.items():
        sheet.fill(pixels, sheet.SHEET_WIDTH, x, y, w, h, sheet.colour_of(name))
    sheet.SHEET = "DrebMJ_HomeView"
    sheet.write(sheet.SHEET + ".png", sheet.png(sheet.SHEET_WIDTH, height, pixels))
    sheet.write(sheet.SHEET + ".plist", sheet.plist(placed, sheet.SHEET_WIDTH, height).encode())
    for name, size in FILES:
        sheet.write(name, picture(name, size))


if __name__ == "__main__":
    main()
