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
from pixel_art import digit_strip, plate  # noqa: E402  (it imports make_card_sheet)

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
    # The result panel's buttons (the panel is in kletddz_result_res, tools/make_partner_widget_sheets.py).
    # The bottom bar: background, quick-select buttons, money icons, the "TS" flower.
    ("kletddz_bottom_bg.png", (1000, 56)),
    ("yulkts_youxi_btn_03.png", (120, 50)),
    ("yulkts_youxi_btn_04.png", (120, 50)),
    ("yulkts_youxi_btn_05.png", (120, 50)),
    ("yulkts_youxi_btn_cover03.png", (120, 50)),
    ("yulkts_youxi_btn_cover04.png", (120, 50)),
    ("yulkts_youxi_btn_cover05.png", (120, 50)),
    ("kletddz_yx_jfbs.png", (36, 36)),
    ("kletddz_icon_jbd.png", (36, 36)),
    ("yulkts_youxi_fllower.png", (36, 36)),
    # Seat panels, head frames, the detail pop-up and its item buttons, the banker marks.
    ("kletddz_kuang_nc.png", (150, 70)),
    ("kletddz_yx_wjtx.png", (66, 66)),
    ("kletddz_result_touxiangbian_0.png", (100, 100)),
    ("kletddz_result_touxiangbian_1.png", (100, 100)),
    ("kletddz_grxqdi.png", (60, 60)),
    ("yulkmj_yx_txxx_dw.png", (24, 24)),
    ("yulkts_express_btn_1.png", (70, 70)),
    ("yulkts_express_btn_2.png", (70, 70)),
    ("yulkts_express_icon_1.png", (44, 44)),
    ("yulkts_express_icon_2.png", (44, 44)),
    ("yulkts_express_icon_3.png", (44, 44)),
    ("yulkts_express_icon_4.png", (44, 44)),
    ("yulkts_youxi_du.png", (80, 70)),
    ("yulkts_youxi_zhuang.png", (80, 70)),
    ("kletddz_icon_dz.png", (80, 60)),
    ("brovddz_turntable_bx_lizi.png", (20, 20)),
    ("kletddz_wait_dot.png", (12, 12)),
    # Quick talk and voice messages: the chooser, the bubbles, the recording panels.
    ("kletddz_btn_cuipaidi.png", (60, 60)),
    ("kletddz_yuyin_bg_8.png", (110, 64)),
    ("kletddz_yuyin_bg_9.png", (44, 30)),
    ("kletddz_yuyin_bg.png", (60, 60)),
    ("kletddz_yuyin_bg02.png", (80, 110)),
    ("kletddz_yuyin_bg03_2.png", (30, 110)),
    ("kletddz_yuyin_icon.png", (90, 110)),
    ("kletddz_yuyin_bg_12.png", (100, 100)),
    # The dialogs' shared panel parts (settings and vote).
    ("kletddz_ty_bg.png", (60, 60)),
    ("kletddz_ty_bgbjxs.png", (40, 40)),
    ("kletddz_ty_titlebg.png", (300, 60)),
    ("kletddz_ty_bgs.png", (60, 60)),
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
# Frames drawn as a ring (the border around a head picture): the inside stays transparent.
RINGS = {"kletddz_result_touxiangbian_0.png", "kletddz_result_touxiangbian_1.png"}
RING_WIDTH = 6

# Frames whose meaning is written on them, so that screenshots of the table can be read.
CAPTIONS = {
    "yulkts_youxi_btn_03.png": "PAIR", "yulkts_youxi_btn_04.png": "TRIPLE", "yulkts_youxi_btn_05.png": "BOMB",
    "yulkts_youxi_btn_cover03.png": "PAIR", "yulkts_youxi_btn_cover04.png": "TRIPLE",
    "yulkts_youxi_btn_cover05.png": "BOMB",
    "yulkts_youxi_bubao.png": "NO CALL", "yulkds_youxi_dadu.png": "ALONE", "yulkds_youxi_baobian.png": "CALL",
    "kletddz_icon_ok.png": "OK", "brovddz_tips_pass.png": "PASS", "zlixianzhong.png": "OFFLINE",
    "zwangluoyanshi.png": "LAG", "yulkts_youxi_ty.png": "1ST", "yulkts_youxi_ey.png": "2ND",
    "yulkts_youxi_du.png": "ALONE", "yulkts_youxi_zhuang.png": "BANKER",
    "yulkts_express_icon_1.png": "FLWR", "yulkts_express_icon_2.png": "EGG",
    "yulkts_express_icon_3.png": "KISS", "yulkts_express_icon_4.png": "BOOM",
    "kletddz_btn_cuipai.png": "URGE", "kletddz_btn_zanyang.png": "PRAISE",
    "kletddz_btn_tiaokan.png": "TEASE", "kletddz_btn_fennu.png": "ANGER",
    "kletddz_js_yes.png": "AGREE", "kletddz_js_no.png": "REFUSE", "kletddz_js_btnjxyx.png": "CONTINUE",
    "kletddz_result_fanhui.png": "BACK",
}

FILES = [
    ("yulkts_yx_zhuozi.png", (1100, 480)),
]
DIGIT_CELL = (22, 30)


def picture(name, size):
    w, h = size
    pixels = bytearray(w * h * 4)
    sheet.fill(pixels, w, 0, 0, w, h, sheet.colour_of(name))
    return sheet.png(w, h, pixels)


def clear(pixels, x, y, w, h):
    """Makes all but a ring of RING_WIDTH around the frame's disc transparent."""
    r = min(w, h) / 2.0
    for yy in range(h):
        for xx in range(w):
            d = ((xx + 0.5 - w / 2.0) ** 2 + (yy + 0.5 - h / 2.0) ** 2) ** 0.5
            if d < r - RING_WIDTH or d > r:
                start = ((y + yy) * sheet.SHEET_WIDTH + x + xx) * 4
                pixels[start:start + 4] = bytes(4)


def main():
    placed, height = sheet.pack(FRAMES)
    pixels = bytearray(sheet.SHEET_WIDTH * height * 4)
    for name, (x, y, w, h) in placed.items():
        sheet.fill(pixels, sheet.SHEET_WIDTH, x, y, w, h, sheet.colour_of(name))
        if name in RINGS:
            clear(pixels, x, y, w, h)
        if name in CAPTIONS:
            plate((w, h), sheet.colour_of(name), CAPTIONS[name], shape="rect").blit_into(
                pixels, sheet.SHEET_WIDTH, x, y)
    sheet.SHEET = "yulkts_bottom_res"
    sheet.write(sheet.SHEET + ".png", sheet.png(sheet.SHEET_WIDTH, height, pixels))
    sheet.write(sheet.SHEET + ".plist", sheet.plist(placed, sheet.SHEET_WIDTH, height).encode())
    for name, size in FILES:
        sheet.write(name, picture(name, size))
    # The clock's digits "0123456789": ten equal cells with the digits written out.
    sheet.write("kletddz_nub_djs.png", digit_strip("0123456789", DIGIT_CELL, (160, 40, 30)).png())

if __name__ == "__main__":
    main()
