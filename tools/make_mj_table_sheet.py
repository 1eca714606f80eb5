#!/usr/bin/env python3
"""Writes the pictures of the mahjong table view into assets/: the sheet of the view's own
frames (DrebMJ_HomeView.plist / DrebMJ_HomeView.png: the start-now button with its two seat
count captions and the talk button) and the two table backgrounds (yulkmj_zm.jpg for the
three-dimensional table and jeftmj_table_2d.jpg for the two-dimensional one, PNGs under the
names the view asks for; the engine decodes by content), in the form of the Dou Di Zhu
table's pictures (make_table_sheet.py). The output is deterministic.
"""
from make_table_sheet import write_table_pictures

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


if __name__ == "__main__":
    write_table_pictures("DrebMJ_HomeView", FRAMES, FILES)
