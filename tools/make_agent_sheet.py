#!/usr/bin/env python3
"""Writes the pictures of the agent create-room dialog into assets/: the sheet
yulkmj_agent_create_room.plist / .png (the dialog's background and buttons, the choice frames
and mark, the record tabs, items, heads and nickname plate, the share panel with its player
pictures and button) and the digit strip yulkmj_num_dk_roomcode.png ("0123456789") of the
share panel's room code and game count.

Every picture is a flat panel with a darker border and, where the picture stands for a
button or a caption, its text in capital letters drawn with a small built-in pixel font, so a
screenshot of the dialog reads as what it is. The output is deterministic.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_card_sheet as sheet  # noqa: E402  (the sheet packer, plist and PNG writers)
import make_media_sheets as media  # noqa: E402  (the drawing canvas)

SHEET_NAME = "yulkmj_agent_create_room"
SHEET_WIDTH = 1200

# A 5 x 7 pixel font: each glyph is seven rows of five bits, the highest bit leftmost.
FONT = {
    "A": (0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11), "B": (0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E),
    "C": (0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E), "D": (0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E),
    "E": (0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F), "F": (0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10),
    "G": (0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F), "H": (0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11),
    "I": (0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E), "J": (0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C),
    "K": (0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11), "L": (0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F),
    "M": (0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11), "N": (0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11),
    "O": (0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E), "P": (0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10),
    "Q": (0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D), "R": (0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11),
    "S": (0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E), "T": (0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04),
    "U": (0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E), "V": (0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04),
    "W": (0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A), "X": (0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11),
    "Y": (0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04), "Z": (0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F),
    "0": (0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E), "1": (0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E),
    "2": (0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F), "3": (0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E),
    "4": (0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02), "5": (0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E),
    "6": (0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E), "7": (0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08),
    "8": (0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E), "9": (0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C),
    " ": (0, 0, 0, 0, 0, 0, 0), "-": (0, 0, 0, 0x1F, 0, 0, 0),
}

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


class Canvas(media.Canvas):
    """The media sheets' canvas with panels, discs, captions and copies."""

    def panel(self, x0, y0, w, h, rgb, border=3, alpha=255):
        edge = tuple(c * 2 // 3 for c in rgb) + (alpha,)
        self.rect(x0, y0, w, h, edge)
        self.rect(x0 + border, y0 + border, w - 2 * border, h - 2 * border, tuple(rgb) + (alpha,))

    def disc(self, cx, cy, r, rgba):
        self.ellipse(cx, cy, r, r, rgba)

    def text(self, cx, cy, caption, scale, rgba=WHITE):
        """`caption` centred on (cx, cy), glyphs `scale` pixels per font pixel, one column apart."""
        width = len(caption) * 6 * scale - scale
        x0, y0 = cx - width // 2, cy - 7 * scale // 2
        for i, ch in enumerate(caption):
            rows = FONT[ch]
            for row in range(7):
                for col in range(5):
                    if rows[row] & (0x10 >> col):
                        self.rect(x0 + (i * 6 + col) * scale, y0 + row * scale, scale, scale, rgba)

    def blit(self, other, x0, y0):
        for y in range(other.h):
            start = (y * other.w) * 4
            row = other.px[start:start + other.w * 4]
            at = ((y0 + y) * self.w + x0) * 4
            self.px[at:at + other.w * 4] = row


def fitting_scale(caption, w, h):
    scale = 1
    while len(caption) * 6 * (scale + 1) <= w - 12 and 7 * (scale + 1) <= h - 10:
        scale += 1
    return scale


def button(caption, size, rgb):
    w, h = size
    c = Canvas(w, h)
    c.panel(0, 0, w, h, rgb)
    if caption:
        c.text(w // 2, h // 2, caption, fitting_scale(caption, w, h))
    return c


def background():
    """The dialog's 1136 x 640 screen; canvas rows run top down, the engine's y up."""
    w, h = 1136, 640
    c = Canvas(w, h)
    c.panel(0, 0, w, h, (28, 70, 58), border=6)
    c.panel(0, h - 600, 574, 600, (20, 50, 42), border=2)   # the records: tabs and list
    c.panel(620, h - 560, 496, 400, (38, 92, 76), border=2)  # the choices
    c.text(868, h - 600, "AGENT ROOMS", 4)
    return c


def rule_frame(caption):
    w, h = 200, 56
    c = Canvas(w, h)
    c.panel(0, 0, w, h, (236, 232, 214))
    c.rect(5, h // 2 - 16, 34, 32, (200, 196, 180, 255))  # the mark's place
    c.text(40 + (w - 40) // 2, h // 2, caption, 3, (0, 114, 178, 255))
    return c


def mark():
    c = Canvas(34, 34)
    c.disc(17, 17, 14, (0, 114, 178, 255))
    c.disc(17, 17, 6, WHITE)
    return c


def choice_frame():
    w, h = 130, 56
    c = Canvas(w, h)
    c.panel(0, 0, w, h, (236, 232, 214))
    c.rect(5, h // 2 - 16, 34, 32, (200, 196, 180, 255))
    return c


def nickname_plate():
    """Transparent over the head, a dark band over the head's lower part for the name."""
    w, h = 66, 66
    c = Canvas(w, h)
    c.rect(0, h - 20, w, 20, (0, 0, 0, 150))
    return c


def default_head():
    c = Canvas(64, 64)
    c.panel(0, 0, 64, 64, (120, 150, 170))
    c.disc(32, 24, 12, (220, 228, 236, 255))
    c.rect(14, 40, 36, 20, (220, 228, 236, 255))
    return c


def share_panel():
    w, h = 600, 360
    c = Canvas(w, h)
    c.panel(0, 0, w, h, (240, 226, 196), border=5)
    c.text(w // 2, 50, "ROOM READY", 4, (150, 90, 30, 255))
    c.text(385, h - 235 - 50, "ROOM", 2, (150, 90, 30, 255))
    c.text(484, h - 235 - 50, "GAMES", 2, (150, 90, 30, 255))
    c.rect(300, h - 235 - 30, 270, 60, (90, 60, 30, 255))  # behind the two digit labels
    return c


def digit_strip():
    cell_w, cell_h = 32, 44
    c = Canvas(cell_w * 10, cell_h)
    for d in range(10):
        c.text(d * cell_w + cell_w // 2, cell_h // 2, str(d), 5, (255, 236, 150, 255))
    return c


def pictures():
    pics = [
        ("yulkmj_agent_create_room_bg.png", background()),
        ("yulkmj_create_confirm_btn.png", button("CREATE", (220, 80), (70, 160, 80))),
        ("yulkmj_create_close.png", button("X", (48, 48), (180, 40, 40))),
        ("yulkmj_create_rule_0.png", rule_frame("RULE A")),
        ("yulkmj_create_rule_1.png", rule_frame("RULE B")),
        ("yulkmj_create_point.png", mark()),
        ("yulkmj_create_select_common_btn.png", choice_frame()),
        ("yulkmj_create_label_select.png", button("", (140, 56), (60, 90, 80))),
        ("yulkmj_create_label_disable.png", button("", (140, 56), (210, 170, 70))),
        ("yulkmj_create_state_select.png", button("OPEN", (110, 34), (60, 90, 80))),
        ("yulkmj_create_state_disable.png", button("OPEN", (110, 34), (210, 170, 70))),
        ("yulkmj_create_result_select.png", button("DONE", (110, 34), (60, 90, 80))),
        ("yulkmj_create_result_disable.png", button("DONE", (110, 34), (210, 170, 70))),
        ("yulkmj_create_item_bg.png", button("", (574, 140), (52, 84, 110))),
        ("yulkmj_create_invite.png", button("INVITE", (90, 50), (70, 160, 80))),
        ("yulkmj_create_dissolve.png", button("DISSOLVE", (90, 50), (190, 80, 60))),
        ("yulkmj_create_default_head.png", default_head()),
        ("yulkmj_create_nickname_bg.png", nickname_plate()),
        ("yulkmj_dk_share.png", share_panel()),
        ("yulkmj_dk_player2.png", button("2 P", (120, 50), (60, 110, 190))),
        ("yulkmj_dk_player3.png", button("3 P", (120, 50), (60, 110, 190))),
        ("yulkmj_dk_player4.png", button("4 P", (120, 50), (60, 110, 190))),
        ("yulkmj_dk_share_btn.png", button("SHARE", (240, 80), (70, 160, 80))),
    ]
    return dict(pics)


def main():
    pics = pictures()
    sheet.SHEET_WIDTH = SHEET_WIDTH
    sheet.SHEET = SHEET_NAME
    placed, height = sheet.pack([(name, (c.w, c.h)) for name, c in pics.items()])
    page = Canvas(SHEET_WIDTH, height)
    for name, (x, y, w, h) in placed.items():
        page.blit(pics[name], x, y)
    sheet.write(SHEET_NAME + ".png", sheet.png(SHEET_WIDTH, height, page.px))
    sheet.write(SHEET_NAME + ".plist", sheet.plist(placed, SHEET_WIDTH, height).encode())
    digits = digit_strip()
    sheet.write("yulkmj_num_dk_roomcode.png", sheet.png(digits.w, digits.h, digits.px))


if __name__ == "__main__":
    main()
