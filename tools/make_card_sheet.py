#!/usr/bin/env python3
"""Writes the Dou Di Zhu card sheet (CardLayer1.plist / CardLayer1.png) and the digit strip of
the opponents' card counts (brovddz_other_card_num.png) into assets/

The card faces are drawn readable: a white card, the rank (A, 2..10, J, Q, K) in black or red
by suit row, the suit as a letter (S, H, C, D for rows 0..3) small and large, the jokers
written out, a patterned back, and the own hand's buttons with their words. Other frames are
plain filled rectangles with a darker border, their colour derived from their name. Run it
from anywhere; the output is deterministic, so re-running changes nothing.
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
# The small face-up card of the shown-card blocks: the blocks lay such cards 20 to 30 apart,
# eleven to a line, in frames about 250 wide, so only the card's left strip shows; the number
# and suit sit there (the layouts' g_ptCardNum2 and g_ptCardTypeSmall2, at half size), and a
# joker's word is written down that strip (its picture centred at (11, 22)).
SHOWN_CARD = (40, 56)
SHOWN_JOKER = (18, 36)


def frame_list():
    frames = []

    def add(name, size):
        frames.append((name, size))

    for name in ("cardback.png", "card28.png", "card13.png", "card14.png", "new_card_bg.png",
                 "p_shadow.png", "gold_card_focus.png", "fs_card_ani_0.png", "fs_card_ani_1.png"):
        add(name, CARD)
    add("show_card_bg.png", SHOWN_CARD)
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
        add("show_cards_%d.png" % joker, SHOWN_JOKER)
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


RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SUITS = ["S", "H", "C", "D"]  # suit rows 0..3 (codes 4..1)
RED = (200, 30, 40)
INK = (20, 20, 30)
# The words of the own hand's buttons 0..12 (bids, pass, hint, play, three choice pairs).
BUTTON_WORDS = ["NO BID", "1 PT", "2 PT", "3 PT", "PASS", "HINT", "PLAY", "YES", "NO", "YES", "NO", "YES", "NO"]


def drawn_frames():
    """The frames drawn with text, as {name: Canvas}."""
    from pixel_art import Canvas, plate  # noqa: E402  (it imports this module)

    frames = {}

    def card(colour=(252, 252, 248)):
        c = Canvas(*CARD)
        c.rounded(colour, 12, 255, (120, 120, 130))
        return c

    frames["new_card_bg.png"] = card()
    shown_card = Canvas(*SHOWN_CARD)
    shown_card.rounded((252, 252, 248), 5, 255, (120, 120, 130))
    frames["show_card_bg.png"] = shown_card
    back = card((60, 90, 170))
    for k in range(-CARD[1], CARD[0], 14):
        for y in range(6, CARD[1] - 6):
            x = k + y
            if 6 <= x < CARD[0] - 6:
                back.rect(x, y, 4, 1, (90, 130, 210))
    frames["cardback.png"] = back
    frames["flycard.png"] = plate((100, 136), (60, 90, 170), shape="rounded")
    stack = Canvas(70, 95)
    stack.rounded((60, 90, 170), 8, 255, (230, 230, 240))
    for k in range(-95, 70, 10):
        for y in range(4, 91):
            if 4 <= k + y < 66:
                stack.rect(k + y, y, 3, 1, (90, 130, 210))
    frames["kletddz_sypai.png"] = stack
    # The warning frame around a low hand and the frame of a shown-card block: rims only.
    for name, size, colour in (("kletddz_kuang_fg.png", (160, 220), (255, 90, 60)),
                               ("kletddz_kuang_tp.png", (60, 60), (255, 220, 120))):
        rim = Canvas(*size)
        rim.frame(colour, 5)
        frames[name] = rim
    for name in ("fs_card_ani_0.png", "fs_card_ani_1.png"):
        frames[name] = plate(CARD, (80, 110, 190), shape="rounded")
    marked = card((250, 240, 200))
    marked.text("?", RED, 8)
    frames["card28.png"] = marked
    for joker, colour, label in ((13, INK, "S"), (14, RED, "B")):
        c = card()
        c.text("JOKER", colour, 4, cy=70)
        c.text(label, colour, 6, cy=130)
        frames["card%d.png" % joker] = c
        shown = Canvas(*SHOWN_JOKER)
        shown.text("J", colour, 2, cy=9, shadow=False)
        shown.text("K", colour, 2, cy=26, shadow=False)
        frames["show_cards_%d.png" % joker] = shown
    for colour in range(2):
        for index in range(15):
            c = Canvas(28, 36)
            text = RANKS[index] if index < 13 else "JK"
            c.text(text, RED if colour else INK, 2 if len(text) > 1 else 4, shadow=False)
            frames["new_card_num_%d_%d.png" % (colour, index)] = c
    for row in range(4):
        c = Canvas(24, 24)
        c.text(SUITS[row], RED if row % 2 else INK, 3, shadow=False)
        frames["new_card_type_s_%d.png" % row] = c
    for big in (0, 1, 2, 3, 10, 11, 12):
        c = Canvas(90, 110)
        if big < 10:
            c.text(SUITS[big], RED if big % 2 else INK, 11, shadow=False)
        else:
            c.rounded((250, 230, 170), 10, 255, (200, 170, 90))
            c.text(RANKS[big], RED, 10, shadow=False)
        frames["new_card_type_%d.png" % big] = c
    frames["kletddz_btn_normal_1.png"] = plate((180, 80), (230, 140, 40))
    frames["kletddz_btn_normal_2.png"] = plate((180, 80), (60, 120, 200))
    frames["kletddz_btn_disable_1.png"] = plate((180, 80), (130, 130, 130))
    for index, word in enumerate(BUTTON_WORDS):
        frames["kletddz_btn_word_%d.png" % index] = plate((110, 44), (0, 0, 0), word, shape=None)
    for index in (1, 2, 4, 5, 6):
        frames["kletddz_btn_word_dis_%d.png" % index] = plate((110, 44), (0, 0, 0), BUTTON_WORDS[index],
                                                              (200, 200, 200), shape=None)
    frames["brovddz_tips_cardsmallwron.png"] = plate((400, 60), (60, 40, 40), "NOTHING BEATS THE TABLE")
    frames["srddz_landower.png"] = plate((48, 48), (200, 50, 50), "L")
    return frames


def main():
    from pixel_art import digit_strip  # noqa: E402

    frames = frame_list()
    drawn = drawn_frames()
    placed, height = pack(frames)
    pixels = bytearray(SHEET_WIDTH * height * 4)
    for name, (x, y, w, h) in placed.items():
        if name in drawn:
            drawn[name].blit_into(pixels, SHEET_WIDTH, x, y)
        else:
            fill(pixels, SHEET_WIDTH, x, y, w, h, colour_of(name))
    write(SHEET + ".png", png(SHEET_WIDTH, height, pixels))
    write(SHEET + ".plist", plist(placed, SHEET_WIDTH, height).encode())

    # The digit strip "0123456789": ten cells of the layout's 24 x 34 count size.
    write("brovddz_other_card_num.png", digit_strip("0123456789", (24, 34), (255, 240, 200)).png())


if __name__ == "__main__":
    main()
