#!/usr/bin/env python3
"""Writes the pictures of the partner card table into assets/: the sheet of its own frames
(yulkts_bottom_res.plist / yulkts_bottom_res.png: the called-card background, the own hand's
declaration captions, the seat marks, the clock, the table buttons, the result panel, the vote
and quick-talk buttons), the table picture (yulkts_yx_zhuozi.png) and the clock's digit strip
(kletddz_nub_djs.png). The card faces, the other hands' backs and the played rows use the card
sheet of tools/make_card_sheet.py.

Every picture is a plain filled rectangle with a darker border, as the card sheet's are, so the
table's widgets are real sprites of sensible sizes. The output is deterministic.
"""
import make_card_sheet as sheet

FRAMES = [
    ("yulkts_handcard_bg_3.png", (140, 190)),
    # The own hand: "play alone", "call this card", "confirm"; the start button's caption.
    ("yulkts_youxi_btn_01.png", (110, 44)),
    ("yulkts_youxi_btn_02.png", (110, 44)),
    ("yulkds_youxi_btn_03.png", (110, 44)),
    ("kletddz_btn_word_start.png", (110, 44)),
    # Seat marks: ready, declarations, pass, offline, slow network, finishing ranks.
    ("kletddz_icon_ok.png", (60, 40)),
    ("yulkts_youxi_bubao.png", (90, 40)),
    ("yulkds_youxi_dadu.png", (90, 40)),
    ("yulkds_youxi_baobian.png", (90, 40)),
    ("brovddz_tips_pass.png", (90, 40)),
    ("zlixianzhong.png", (80, 30)),
    ("zwangluoyanshi.png", (80, 30)),
    ("yulkts_youxi_ty.png", (70, 70)),
    ("yulkts_youxi_ey.png", (70, 70)),
    # The clock and the table buttons.
    ("kletddz_clock.png", (70, 80)),
    ("kletddz_icon_sz.png", (64, 64)),
    ("kletddz_icon_dh.png", (64, 64)),
    ("kletddz_icon_dhhui.png", (64, 64)),
    ("kletddz_icon_yy.png", (64, 64)),
    ("kletddz_yd_03.png", (60, 50)),
    # The result panel and its buttons.
    ("yulkts_youxi_js_bg02.png", (1000, 520)),
    ("kletddz_ty_bbtn.png", (240, 80)),
    ("kletddz_js_btnjxyx.png", (160, 44)),
    ("kletddz_result_fanhui.png", (64, 64)),
    # The dissolution vote and the quick-talk chooser.
    ("kletddz_ty_btng.png", (180, 70)),
    ("kletddz_ty_btnc.png", (180, 70)),
    ("kletddz_js_yes.png", (90, 40)),
    ("kletddz_js_no.png", (90, 40)),
    ("kletddz_btn_cuipai.png", (80, 56)),
    ("kletddz_btn_zanyang.png", (80, 56)),
    ("kletddz_btn_tiaokan.png", (80, 56)),
    ("kletddz_btn_fennu.png", (80, 56)),
]
FILES = [
    ("yulkts_yx_zhuozi.png", (1100, 480)),
]
DIGIT_CELL = (22, 30)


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
    sheet.SHEET = "yulkts_bottom_res"
    sheet.write(sheet.SHEET + ".png", sheet.png(sheet.SHEET_WIDTH, height, pixels))
    sheet.write(sheet.SHEET + ".plist", sheet.plist(placed, sheet.SHEET_WIDTH, height).encode())
    for name, size in FILES:
        sheet.write(name, picture(name, size))
    # The clock's digits "0123456789": ten equal cells with the digits written out.
    from pixel_art import digit_strip  # noqa: E402  (it imports make_card_sheet)
    sheet.write("kletddz_nub_djs.png", digit_strip("0123456789", DIGIT_CELL, (160, 40, 30)).png())

if __name__ == "__main__":
    main()
