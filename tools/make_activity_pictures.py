#!/usr/bin/env python3
"""Writes the placeholder pictures of the lobby's activity and share windows into assets/:
the sprite sheets the windows load (.plist and .png) and the picture files they read by name
(the bulletin window's frames are in the lobby's quamRes960 sheet, which make_lobby_sheets.py
writes):

- mjlb_yueka_res, mjlb_yueka_bg.png, mjlb_yueka_left_num.png: the month-card window;
- yulkqp_lobby2: the rolling-notice bar and its icon (the sheet is written by
  make_lobby_window_sheets.py, with the new-player guide's frames);
- yulkmj_hd_fenxiang_hbfk, yulkmj_hd_hdfxx.jpg, yulkmj_hd_ptfxx.jpg, yulkmj_hd_hbsz.png,
  mjlb_icon.png: share pictures (head frame, units, amount pictures, default head, the share
  window's buttons, the two backgrounds, the amount digits "0123456789." in 43-pixel cells,
  the QR code's logo);
- yulkqp_jiawo: the follow-account guide (window, figures, buttons, frames, the four pages of
  each guide, page numbers, dots, hand hint);
- drebmj_aniRoomBtn: the animated lobby buttons (mask, particle, glow, streak, eyes, shine);
- yulkmj_birdact, yulkmj_infopoplayer: the award and information windows.

Every picture is a flat shape with a darker rim and, where it has room, a caption in a 5 x 7
pixel font naming what it stands for, so screenshots show which picture is where. The ".jpg"
backgrounds are PNG data under the names the windows ask for (the engine decodes by content).
The output is deterministic; re-running changes nothing.
"""
import math

import make_card_sheet as sheet
import make_media_sheets as media

# A 5 x 7 font: seven rows of five bits per glyph, top row first.
GLYPHS = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11100 10010 10001 10001 10001 10010 11100",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    ".": "00000 00000 00000 00000 00000 01100 01100", "!": "00100 00100 00100 00100 00100 00000 00100",
    "-": "00000 00000 00000 11111 00000 00000 00000", "<": "00010 00100 01000 10000 01000 00100 00010",
    ">": "01000 00100 00010 00001 00010 00100 01000", " ": "00000 00000 00000 00000 00000 00000 00000",
}
WHITE = (255, 255, 255)


class Canvas:
    """RGBA pixels, rows top to bottom."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def rect(self, x0, y0, w, h, rgba):
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, x0 + int(w)), min(self.h, y0 + int(h))
        if x1 <= x0:
            return
        line = bytes(rgba) * (x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 4
            self.px[i:i + len(line)] = line

    def ellipse(self, rgba, fade=False, ring=0.0):
        """A round shape filling the canvas; `ring` > 0 leaves its middle out (a rim of that
        share of the radius)."""
        cx, cy, rx, ry = self.w / 2, self.h / 2, self.w / 2, self.h / 2
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                if d <= 1 and (not ring or d >= 1 - ring):
                    a = int(rgba[3] * (1 - d) ** 1.5) if fade else rgba[3]
                    i = (y * self.w + x) * 4
                    self.px[i:i + 4] = bytes(rgba[:3] + (a,))

    def text(self, text, rgb=WHITE, cx=None, cy=None, scale=None):
        text = text.upper()
        if scale is None:
            scale = 1
            for s in range(8, 0, -1):
                if (6 * len(text) - 1) * s <= self.w - 6 and 7 * s <= self.h - 4:
                    scale = s
                    break
        w, h = (6 * len(text) - 1) * scale, 7 * scale
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        x0, y0 = int(cx - w / 2), int(cy - h / 2)
        for k, ch in enumerate(text):
            rows = GLYPHS.get(ch, GLYPHS[" "]).split()
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x0 + (6 * k + gx) * scale, y0 + gy * scale, scale, scale, rgb + (255,))


def plate(size, rgb, caption=None, alpha=255, round_shape=False, glow=False, ring=0.0, caption_y=None):
    w, h = size
    c = Canvas(w, h)
    if glow:
        c.ellipse(rgb + (alpha,), fade=True)
    elif ring:
        c.ellipse(rgb + (alpha,), ring=ring)
    elif round_shape:
        c.ellipse(rgb + (alpha,))
    else:
        edge = tuple(v // 2 for v in rgb) + (alpha,)
        c.rect(0, 0, w, h, edge)
        c.rect(2, 2, w - 4, h - 4, rgb + (alpha,))
    if caption:
        c.text(caption, cy=caption_y)
    return c


def strip(chars, cell, rgb):
    """An image-font strip: one cell per character of `chars`."""
    w, h = cell
    c = Canvas(w * len(chars), h)
    for i, ch in enumerate(chars):
        c.text(ch, rgb, cx=i * w + w / 2, cy=h / 2)
    return c


def left_word():
    """"LEFT" and "DAYS" with room between them for the number drawn over the picture."""
    c = plate((280, 40), (80, 60, 120))
    c.text("LEFT", cx=60, scale=4)
    c.text("DAYS", cx=232, scale=4)
    return c


def colour(name):
    return sheet.colour_of(name)


def write_sheet(name, pictures):
    """pictures: list of (frame name, Canvas), written as one sheet."""
    media.write_sheet(name, dict(pictures))


def write_file(name, canvas):
    sheet.write(name, sheet.png(canvas.w, canvas.h, canvas.px))


def framed(name, size, caption):
    return name, plate(size, colour(name), caption)


def notice_frames():
    """The rolling-notice bar and its icon, frames of the sheet yulkqp_lobby2."""
    return [
        ("drebmj_dt_gg.png", plate((580, 40), (30, 40, 70), alpha=220)),
        ("drebmj_dt_ggicon.png", plate((40, 32), (230, 170, 40), "!")),
    ]


def main():
    write_sheet("mjlb_yueka_res", [
        framed("mjlb_yueka_btn_get.png", (220, 72), "BUY CARD"),
        ("mjlb_yueka_left_bg.png", plate((300, 72), (80, 60, 120))),
        framed("mjlb_yueka_overtime.png", (200, 40), "EXPIRED"),
        ("mjlb_yueka_left_word.png", left_word()),
    ])
    write_file("mjlb_yueka_bg.png", plate((800, 480), (120, 70, 160), "MONTH CARD"))
    write_file("mjlb_yueka_left_num.png", strip("0123456789", (24, 34), (255, 230, 120)))

    # yulkqp_lobby2 also holds the new-player guide's frames: tools/make_lobby_window_sheets.py
    # writes the sheet with notice_frames().

    write_sheet("yulkmj_hd_fenxiang_hbfk", [
        ("yulkmj_hd_txk.png", plate((108, 108), (240, 200, 80), ring=0.12)),
        framed("yulkmj_hd_yuan02.png", (72, 56), "YUAN"),
        framed("yulkmj_hd_zs02.png", (96, 56), "CARDS"),
        framed("yulkmj_hd_hdhb02.png", (320, 80), "RED PACKET"),
        framed("yulkmj_hd_hdfk03.png", (320, 80), "ROOM CARDS"),
        ("quam_lob_head.png", plate((74, 74), (90, 140, 200), "HEAD")),
        framed("quam_share_btn1.png", (200, 90), "FRIEND"),
        framed("quam_share_btn2.png", (200, 90), "MOMENTS"),
    ])
    write_file("yulkmj_hd_hdfxx.jpg", plate((1280, 720), (170, 40, 40), "SHARE PICTURE", caption_y=60))
    write_file("yulkmj_hd_ptfxx.jpg", plate((1280, 720), (40, 90, 150), "ROOM PICTURE", caption_y=660))
    write_file("yulkmj_hd_hbsz.png", strip("0123456789.", (43, 60), (255, 220, 60)))
    write_file("mjlb_icon.png", plate((40, 40), (30, 160, 70), "GC"))

    pages = []
    for n in range(1, 5):
        pages.append(framed("drebmj_tjhy_%d.png" % n, (506, 326), "ACCOUNT PAGE %d" % n))
        pages.append(framed("drebmj_gmfkbzg_%d.png" % n, (506, 326), "BUY PAGE %d" % n))
        pages.append(framed("drebmj_gmfkbz_qp_num%d.png" % n, (32, 32), str(n)))
    pages.append(framed("yulkmj_dkczbz_4.png", (506, 326), "CARD PAGE 4"))
    write_sheet("yulkqp_jiawo", pages + [
        ("drebmj_gmfkbz_bg.png", plate((900, 540), (60, 80, 110))),
        framed("drebmj_gmfkbz_nv.png", (160, 300), "GUIDE"),
        framed("yulkmj_dkczbz_nv.png", (160, 300), "GUIDE"),
        framed("drebmj_tjhy_btn02.png", (140, 56), "COPY"),
        framed("drebmj_tjhy_btn.png", (110, 46), "COPY"),
        framed("drebmj_tjhy_top.png", (380, 50), "FOLLOW US"),
        framed("drebmj_gmfkbz_word.png", (420, 50), "BUY ROOM CARDS"),
        ("drebmj_tjhy_qp_bg.png", plate((110, 56), (200, 140, 60))),
        ("yulkmj_dkczbz_bg.png", plate((110, 56), (200, 140, 60))),
        ("drebmj_gmfkbz_q_bg2.png", plate((110, 56), (200, 140, 60))),
        ("drebmj_gmfkbz_dian_bg.png", plate((16, 16), (90, 90, 90), round_shape=True)),
        ("drebmj_gmfkbz_dian.png", plate((16, 16), (250, 250, 250), round_shape=True)),
        framed("wozzdt_lobby_navigation_jt.png", (90, 40), "<<<"),
        ("wozzdt_lobby_navigation_hand.png", plate((56, 70), (240, 200, 160), "HAND")),
    ])

    write_sheet("drebmj_aniRoomBtn", [
        ("drebmj_dt_mask.png", plate((288, 434), (255, 255, 255))),
        ("drebmj_dt_cjfj_lizi.png", plate((26, 26), (255, 230, 150), glow=True)),
        ("drebmj_dt_jrfj_glow.png", plate((260, 260), (150, 200, 255), glow=True)),
        ("drebmj_dt_jrfj_xt.png", plate((18, 120), (200, 230, 255), glow=True)),
        ("drebmj_dt_cjfj_yjss_1.png", plate((30, 20), (20, 20, 20), round_shape=True)),
        ("drebmj_dt_cjfj_yjss_2.png", plate((30, 6), (20, 20, 20))),
        ("drebmj_dt_cjfj_byyou.png", plate((22, 12), (255, 255, 255), round_shape=True)),
        ("drebmj_dt_cjfj_byzuo.png", plate((22, 12), (255, 255, 255), round_shape=True)),
        ("drebmj_dt_jrfj_mask.png", plate((120, 60), (255, 255, 255))),
        ("drebmj_dt_jrfj_sg.png", plate((30, 100), (255, 255, 255), alpha=160)),
        ("drebmj_dt_jrfj_lizi.png", plate((60, 60), (255, 255, 220), glow=True)),
    ])

    write_sheet("yulkmj_birdact", [
        framed("drebmj_xs_box.png", (900, 600), "ACTIVITY AWARD"),
        framed("mj_tghd_2_ylq.png", (170, 64), "RECEIVED"),
        ("mj_tghd_2_btn.png", plate((120, 40), (60, 110, 190), "GET")),
    ])

    write_sheet("yulkmj_infopoplayer", [
        framed("yulkmj_czdl.png", (200, 200), "AGENT"),
        framed("yulkmj_czdl_word1.png", (320, 50), "BECOME AN AGENT"),
        framed("yulkmj_czdl_word2.png", (320, 50), "AGENT SERVICE"),
    ])


if __name__ == "__main__":
    main()
