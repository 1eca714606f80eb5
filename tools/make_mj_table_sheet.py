#!/usr/bin/env python3
"""Writes the pictures of the mahjong table view into assets/:

- the sheet of the view's own frames (DrebMJ_HomeView.plist / DrebMJ_HomeView.png: the
  start-now button with its two seat count captions and the talk button) and the two table
  backgrounds (yulkmj_zm.jpg for the three-dimensional table and jeftmj_table_2d.jpg for the
  two-dimensional one, PNGs under the names the view asks for; the engine decodes by
  content), in the form of the Dou Di Zhu table's pictures (make_table_sheet.py);
- the tile sheet mj_mahjong_tile_new.plist / .png: every tile background and back the two
  tile layout files name (tilesSettingNew.conf, tilesSettingNew2D.conf), the tile faces of
  both views with their face number (tile index + 1) drawn in the suit's colour, the own
  hand's stand-alone tiles, the ting arrow and the chi chooser's panel and cancel button;
- the claim bar sheet yulkmj_actbtn.plist / .png: the five claim buttons with their word and
  the bar's background.

Face-up tiles are ivory, backs green; the perspective rows' pictures (numbered 1..7 from the
row's edge to its middle) carry a side band that narrows towards the middle. The output is
deterministic.
"""
import make_card_sheet as sheet
from make_table_sheet import write_table_pictures

FRAMES = [
    ("yulkmj_zb_dh.png", (240, 90)),
    ("yulkmj_zb_dh2.png", (160, 40)),
    ("yulkmj_zb_dh3.png", (160, 40)),
    ("yulkmj_yx_lt.png", (80, 80)),
    # The seat panels: head frame, mask, plate, owner mark, detail popup, location icon.
    ("yulkmj_yx_tx.png", (86, 86)),
    ("yulkmj_yx_tx_zhezhao.png", (80, 22)),
    ("yulkmj_yx_tx_bg.png", (112, 28)),
    ("mj_game_dizhu.png", (30, 30)),
    ("yulkmj_yx_txxx_bg.png", (120, 80)),
    ("yulkmj_yx_txk.png", (90, 90)),
    ("yulkmj_yx_txxx_dw.png", (20, 24)),
    ("quam_lob_head.png", (96, 96)),
    # The state marks: ready, ting bar, offline, voice bubble and waves, chat bubbles.
    ("drebmj_zb_zb.png", (64, 40)),
    ("mj_lizhi_0.png", (24, 110)),
    ("mj_lizhi_1.png", (110, 24)),
    ("mj_off_line.png", (70, 30)),
    ("drebmj_zb_qp.png", (80, 56)),
    ("drebmj_zb_sx1.png", (6, 12)),
    ("drebmj_zb_sx2.png", (6, 18)),
    ("drebmj_zb_sx3.png", (6, 24)),
    ("yulkmj_chat_history_frame_left.png", (220, 64)),
    ("yulkmj_chat_history_frame_right.png", (220, 64)),
    # The banker mark; the room owner's and the free room's marks of both result screens.
    ("yulkmj_yx_zb.png", (48, 48)),
    ("yulkmj_zcj_fz.png", (50, 24)),
    ("yulkmj_js_mfka.png", (110, 40)),
]
FILES = [
    ("yulkmj_zm.jpg", (1280, 720)),
    ("jeftmj_table_2d.jpg", (1280, 720)),
]

IVORY = (238, 230, 206)
GREEN = (46, 124, 84)
FACE_SIZE = (64, 80)
TILE_KINDS = 34

# Face-up backgrounds and backs: (name, size, face up). The 3D perspective rows' pictures
# are numbered 1..7.
TILES = [
    ("mj_cardbg_me.png", (84, 114), True),
    ("mj_stand_side.png", (30, 46), False),
    ("mj_stand_top.png", (54, 78), False),
    ("mj_lie_self.png", (70, 92), True),
    ("mj_lie_self_back.png", (70, 92), False),
    ("mj_lie_side.png", (60, 32), True),
    ("mj_lie_side_back.png", (60, 32), False),
    ("mj_out_side.png", (50, 32), True),
    ("2dmj_card_me_stand_1.png", (80, 118), True),
    ("2dmj_stand_side.png", (26, 30), False),
    ("2dmj_stand_top.png", (34, 46), False),
    ("2dmj_lie_self.png", (62, 86), True),
    ("2dmj_lie_back_self.png", (62, 86), False),
    ("2dmj_lie_side.png", (44, 32), True),
    ("2dmj_lie_back_side.png", (44, 32), False),
    ("2dmj_lie_top.png", (34, 46), True),
    ("2dmj_lie_back_top.png", (34, 46), False),
    ("2dmj_out_self.png", (33, 46), True),
    ("2dmj_out_side.png", (44, 32), True),
    ("2dmj_out_top.png", (33, 46), True),
]
PERSPECTIVE = [
    ("mj_out_self_%d.png", (44, 54), True),
    ("mj_out_top_%d.png", (44, 54), True),
    ("mj_lie_top_%d.png", (54, 70), True),
    ("mj_lie_top_back_%d.png", (54, 70), False),
]

# 5 x 7 glyphs, top row first.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
}


class Canvas:
    """An RGBA picture, top row first."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(rgba)

    def rect(self, x0, y0, w, h, rgba):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.put(x, y, rgba)

    def tile(self, rgb, band=0):
        """A tile: filled, a darker two-pixel border, a darker side band `band` wide at the right."""
        w, h = self.w, self.h
        dark = tuple(c * 3 // 5 for c in rgb) + (255,)
        self.rect(0, 0, w, h, rgb + (255,))
        self.rect(w - band, 0, band, h, tuple(c * 4 // 5 for c in rgb) + (255,))
        for t in range(2):
            self.rect(0, t, w, 1, dark)
            self.rect(0, h - 1 - t, w, 1, dark)
            self.rect(t, 0, 1, h, dark)
            self.rect(w - 1 - t, 0, 1, h, dark)

    def text(self, text, rgba, max_w, max_h, cx, cy, max_scale=99):
        """`text` at the largest whole scale (at most max_scale) that fits max_w x max_h,
        centred on (cx, cy)."""
        cols = 6 * len(text) - 1
        scale = max(1, min(max_w // cols, max_h // 7, max_scale))
        x0 = cx - cols * scale // 2
        y0 = cy - 7 * scale // 2
        for n, ch in enumerate(text):
            for gy, row in enumerate(GLYPHS[ch]):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x0 + (6 * n + gx) * scale, y0 + gy * scale, scale, scale, rgba)


def suit_colour(number):
    """Face numbers 1-9, 10-18, 19-27 are the three suits, 28-31 the winds, 32-34 the dragons."""
    index = number - 1
    if index < 9:
        return (200, 30, 30, 255)
    if index < 18:
        return (20, 130, 40, 255)
    if index < 27:
        return (30, 60, 190, 255)
    if index < 31:
        return (20, 20, 20, 255)
    return (140, 30, 150, 255)


def tile_pictures():
    """{name: Canvas} of the tile sheet."""
    pictures = {}
    for name, (w, h), face_up in TILES:
        c = Canvas(w, h)
        c.tile(IVORY if face_up else GREEN)
        pictures[name] = c
    for pattern, (w, h), face_up in PERSPECTIVE:
        for n in range(1, 8):
            c = Canvas(w, h)
            c.tile(IVORY if face_up else GREEN, band=7 - n)
            pictures[pattern % n] = c
    for number in range(1, TILE_KINDS + 1):
        for pattern in ("mj_cardnum_mahjong_%d.png", "2dmj_cardnum_mahjong_%d.png"):
            c = Canvas(*FACE_SIZE)
            colour = suit_colour(number)
            c.text(str(number), colour, FACE_SIZE[0] - 6, FACE_SIZE[1] - 30, FACE_SIZE[0] // 2, 32, max_scale=5)
            c.rect(10, FACE_SIZE[1] - 16, FACE_SIZE[0] - 20, 6, colour)  # the suit's bar
            pictures[pattern % number] = c
    arrow = Canvas(28, 36)  # pointing down at the tile: a shaft, then a head
    arrow.rect(9, 0, 10, 20, (250, 200, 30, 255))
    for y in range(20, 36):
        half = (35 - y) * 14 // 15
        arrow.rect(14 - half, y, 2 * half, 1, (250, 200, 30, 255))
    pictures["yulkmj_send_card_hu_arrow.png"] = arrow
    panel = Canvas(96, 96)
    panel.tile((250, 240, 215))
    pictures["yulkmj_yx_xzbg.png"] = panel
    cancel = Canvas(90, 90)
    cancel.tile((190, 50, 40))
    cancel.text("X", (255, 255, 255, 255), 60, 60, 45, 45)
    pictures["mj_select_chi_cancel_btn-0.png"] = cancel
    return pictures


def claim_bar_pictures():
    pictures = {}
    words = {0: ("CHI", (60, 150, 70)), 1: ("PENG", (40, 110, 190)), 2: ("GANG", (150, 80, 180)),
             4: ("HU", (210, 60, 40)), 5: ("PASS", (120, 120, 120))}
    for code, (word, rgb) in words.items():
        c = Canvas(120, 120)
        c.tile(rgb)
        c.text(word, (255, 255, 255, 255), 104, 60, 60, 60)
        pictures["yulkmj_cpgbtn_%d.png" % code] = c
    bg = Canvas(120, 146)
    bg.tile((40, 36, 30))
    pictures["yulkmj_cpgbtn_bg.png"] = bg
    return pictures


def write_sheet(name, pictures):
    placed, height = sheet.pack([(n, (c.w, c.h)) for n, c in pictures.items()])
    out = Canvas(sheet.SHEET_WIDTH, height)
    for n, (x, y, w, h) in placed.items():
        src = pictures[n]
        for row in range(h):
            start = ((y + row) * out.w + x) * 4
            out.px[start:start + w * 4] = src.px[row * w * 4:(row + 1) * w * 4]
    sheet.SHEET = name
    sheet.write(name + ".png", sheet.png(out.w, out.h, out.px))
    sheet.write(name + ".plist", sheet.plist(placed, out.w, out.h).encode())


if __name__ == "__main__":
    write_table_pictures("DrebMJ_HomeView", FRAMES, FILES)
    write_sheet("mj_mahjong_tile_new", tile_pictures())
    write_sheet("yulkmj_actbtn", claim_bar_pictures())
