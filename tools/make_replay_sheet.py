#!/usr/bin/env python3
"""Writes the control bar of the Dou Di Zhu replay player into assets/: the sheet
yulkts_replay (.plist / .png) with the bar's background (kletddz_hk_zz.png) and the pause,
faster and continue buttons (kletddz_hk_btn1, _btn3, _btn5, each with its "_cover" picture).
The leave and replay buttons (kletddz_hk_btn4, _btn2) are the result sheet's
(tools/make_table_sheet.py); the player loads both sheets.

Every picture is a placeholder drawn here, a plain shape with its meaning written in the
pixel font, so that screenshots of the player can be read. The output is deterministic.
"""
from make_table_sheet import write_canvas_sheet
from pixel_art import Canvas, plate


def replay_sheet():
    bar = Canvas(120, 80)
    bar.rect(0, 0, 120, 80, (0, 0, 0), 150)
    bar.rect(0, 0, 120, 3, (250, 214, 120), 200)
    frames = {"kletddz_hk_zz.png": bar}
    for index, caption, colour in ((1, "PAUSE", (70, 110, 170)), (3, "FASTER", (170, 120, 40)),
                                   (5, "PLAY", (60, 150, 80))):
        frames["kletddz_hk_btn%d.png" % index] = plate((140, 64), colour, caption)
        lighter = tuple(min(255, v + 40) for v in colour)
        frames["kletddz_hk_btn%d_cover.png" % index] = plate((140, 64), lighter, caption)
    return frames


def main():
    write_canvas_sheet("yulkts_replay", replay_sheet())


if __name__ == "__main__":
    main()
