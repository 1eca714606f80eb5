#!/usr/bin/env python3
"""Writes the pictures of the Dou Di Zhu table view into assets/: the sheet of its own
buttons (kletddz_btn_res.plist / kletddz_btn_res.png: invite, settings, quick talk and the
invite's hint arrow), the background (kletddz_yx_bg.jpg, a PNG under the name the view asks
for; the engine decodes by content), the table and the seat mask.

Every picture is a plain filled rectangle with a darker border, as the card sheet's are, so
the table's widgets are real sprites of sensible sizes. The output is deterministic.
"""
import make_card_sheet as sheet

FRAMES = [
    ("kletddz_btn_yaoqing.png", (240, 90)),
    ("kletddz_btn_shezhi.png", (64, 64)),
    ("kletddz_btn_liaotian.png", (80, 80)),
    ("kletddz_icon_jiantou.png", (48, 60)),
]
FILES = [
    ("kletddz_yx_bg.jpg", (1280, 720)),
    ("kletddz_yx_zhuozi.png", (1100, 480)),
    ("kletddz_yx_rwzhezhao.png", (220, 480)),
]


def picture(name, size):
    w, h = size
    pixels = bytearray(w * h * 4)
    sheet.fill(pixels, w, 0, 0, w, h, sheet.colour_of(name))
    return sheet.png(w, h, pixels)


def write_table_pictures(sheet_name, frames, files):
    """Writes the sheet `sheet_name` (.plist / .png) of `frames` and one picture per entry of
    `files`, each a (name, (width, height)) pair. The table sheet scripts of every game use it."""
    placed, height = sheet.pack(frames)
    pixels = bytearray(sheet.SHEET_WIDTH * height * 4)
    for name, (x, y, w, h) in placed.items():
        sheet.fill(pixels, sheet.SHEET_WIDTH, x, y, w, h, sheet.colour_of(name))
    sheet.SHEET = sheet_name
    sheet.write(sheet_name + ".png", sheet.png(sheet.SHEET_WIDTH, height, pixels))
    sheet.write(sheet_name + ".plist", sheet.plist(placed, sheet.SHEET_WIDTH, height).encode())
    for name, size in files:
        sheet.write(name, picture(name, size))


def main():
    write_table_pictures("kletddz_btn_res", FRAMES, FILES)


if __name__ == "__main__":
    main()
