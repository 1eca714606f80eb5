#!/usr/bin/env python3
"""Writes the pictures of the Dou Di Zhu table's room widgets into assets/: the settings panel
(kletddz_set_res), the safety check (kletddz_jiance and the row mask kletddz_jc_mask.jpg), the
quick-chat menu's background, the speech bubbles, the voice overlay and the notice bar
(kletddz_room_res). The dialog frame, corners and title strip the settings panel shares with
the vote dialog come from tools/make_table_sheet.py; the phrase buttons and the speak icon
from the table's common sheet (tools/make_partner_sheet.py); the follow-account button from
the lobby's sheet (tools/make_lobby_sheets.py).

The partner table's frames of the settings sheet are added by tools/make_partner_widget_sheets.py,
which this script runs last, so the sheet comes out whole whichever script is run.

Every picture is a placeholder drawn here with the helpers of pixel_art.py: a plain shape with,
where a caption helps, its meaning in the small pixel font. Deterministic; re-running changes
nothing.
"""
import math

import make_card_sheet as sheet
from make_table_sheet import write_canvas_sheet, write_files
from pixel_art import BLACK, WHITE, Canvas, plate

GOLD = (250, 214, 120)
CREAM = (255, 244, 220)
BROWN = (120, 70, 40)


def caption(size, text, colour=BROWN, scale=None):
    c = Canvas(*size)
    c.text(text, colour, scale, shadow=False)
    return c


def settings_sheet():
    track = Canvas(312, 28)
    track.rounded((120, 90, 70), 12, 255, (80, 56, 40))
    light = Canvas(306, 18)
    light.rounded((250, 236, 206), 8)
    fill = Canvas(300, 20)
    fill.rounded((230, 80, 50), 9)
    knob = Canvas(44, 44)
    knob.ellipse((150, 80, 40))
    knob.ellipse(GOLD, rx=18, ry=18)
    close = Canvas(64, 64)
    close.ellipse((180, 60, 40))
    close.ellipse((230, 100, 60), rx=28, ry=28)
    for k in range(-14, 15):
        for t in range(-2, 3):
            close.put(32 + k, 32 + k + t, WHITE)
            close.put(32 + k, 32 - k + t, WHITE)
    return {
        "kletddz_sz_title.png": plate((220, 40), (0, 0, 0), "SETTINGS", CREAM, shape=None),
        "kletddz_sz_bgs.png": plate((100, 100), (250, 236, 206)),
        "kletddz_sz_yy.png": caption((64, 30), "MUSIC", scale=2),
        "kletddz_sz_yx.png": caption((64, 30), "SOUND", scale=2),
        "kletddz_sz_jdtd.png": track,
        "kletddz_sz_yel.png": light,
        "kletddz_sz_red.png": fill,
        "kletddz_sz_tj.png": knob,
        "kletddz_ty_close.png": close,
        "kletddz_sz_btn.png": plate((240, 80), (220, 140, 40)),
        "kletddz_sz_btnwenzi01.png": plate((200, 44), (0, 0, 0), "LEAVE", shape=None),
        "kletddz_sz_btnwenzi02.png": plate((200, 44), (0, 0, 0), "ASK DISSOLVE", shape=None),
        "kletddz_sz_btnwenzi03.png": plate((200, 44), (0, 0, 0), "DISSOLVE", shape=None),
    }


def safety_check_sheet():
    bg = Canvas(540, 420)
    bg.rounded((40, 28, 30), 40, 250, (150, 110, 70))
    radar = Canvas(132, 132)
    radar.ellipse((30, 80, 60))
    for r in (60, 42, 24):
        radar.ellipse((90, 200, 120), rx=r, ry=r, ring=2)
    radar.rect(65, 6, 2, 120, (90, 200, 120), 160)
    radar.rect(6, 65, 120, 2, (90, 200, 120), 160)
    pulse = Canvas(18, 18)
    pulse.glow((160, 255, 170))
    # The sweep turns about a point 59 % across and one pixel above its foot (its anchor).
    sweep = Canvas(100, 58)
    for y in range(58):
        for x in range(100):
            dx, dy = x + 0.5 - 59, 57 - y
            if dy < 0 or math.hypot(dx, dy) > 58:
                continue
            angle = math.degrees(math.atan2(dx, dy))
            if -40 <= angle <= 0:
                sweep.put(x, y, (120, 255, 150), int(200 * (1 + angle / 40)))
    return {"kletddz_jc_bg.png": bg, "kletddz_jc_ld.png": radar, "kletddz_jc_q.png": pulse,
            "kletddz_jc_x.png": sweep}


def row_mask():
    # Scaled 300 times: a window 600 wide for the row's text.
    mask = Canvas(2, 1)
    mask.rect(0, 0, 2, 1, WHITE)
    return {"kletddz_jc_mask.jpg": mask}


def room_sheet():
    # The four phrase buttons and the speak icon are frames of the table's common sheet
    # "yulkts_bottom_res" (tools/make_partner_sheet.py), loaded with the table.
    frames = {}
    frames["kletddz_btn_cuipaidi.png"] = plate((60, 60), (60, 44, 40), shape="panel", alpha=230)
    bubble = Canvas(120, 76)
    bubble.rounded(CREAM, 18, 255, (160, 120, 80))
    for y in range(14):
        bubble.rect(18, 62 + y, max(1, 14 - y), 1, CREAM)
    bubble.rect(0, 62, 120, 14, (0, 0, 0), 0)
    frames["kletddz_yuyin_bg_8.png"] = bubble
    inner = Canvas(84, 40)
    inner.text("...!", BROWN, 4, shadow=False)
    frames["kletddz_yuyin_bg_9.png"] = inner
    line = Canvas(700, 4)
    line.rect(0, 0, 700, 4, (20, 16, 24), 170)
    frames["kletddz_hd_tline.png"] = line
    # The voice layer: the speak icon, the recording overlay and the too-short tip.
    frames["kletddz_yuyin_bg.png"] = plate((60, 60), (20, 16, 24), shape="panel", alpha=210)
    big_mic = Canvas(90, 130)
    big_mic.rounded((230, 230, 240), 30)
    big_mic.rect(0, 90, 90, 40, (0, 0, 0), 0)
    big_mic.rect(40, 90, 10, 30, (230, 230, 240))
    big_mic.rect(20, 118, 50, 6, (230, 230, 240))
    frames["kletddz_yuyin_bg02.png"] = big_mic
    bar = Canvas(20, 110)
    bar.rect(0, 0, 20, 110, (120, 220, 120))
    frames["kletddz_yuyin_bg03_2.png"] = bar
    cancel = Canvas(100, 100)
    cancel.ellipse((200, 60, 50))
    cancel.text("X", WHITE, 8)
    frames["kletddz_yuyin_icon.png"] = cancel
    short = Canvas(110, 110)
    short.ellipse((230, 170, 60))
    short.text("!", BLACK, 10)
    frames["kletddz_yuyin_bg_12.png"] = short
    return frames


def main():
    write_canvas_sheet("kletddz_set_res", settings_sheet())
    write_canvas_sheet("kletddz_jiance", safety_check_sheet())
    write_canvas_sheet("kletddz_room_res", room_sheet())
    write_files(row_mask())
    import make_partner_widget_sheets  # imports this script: only once it is loaded
    make_partner_widget_sheets.main()


if __name__ == "__main__":
    main()
