#!/usr/bin/env python3
"""Writes the pictures of the partner table's bars, seat panels, dialogs, effects, results,
replay controls and voice panels into assets/: one sprite sheet per sheet name the widgets
load (kletddz_res_top_ui, kletddz_set_res, kletddz_js_res, yulkts_banker_appear, the two
super-bomb sheets, kletddz_ani_policecar, kletddz_ani_masklandlord, kletddz_ani_tswf,
tuspddz_res_jpq, yulkts_replay, kletddz_result_res, kletddz_base_kuan_res, tuspddz_res_tips),
the "TS" count's image-font strip (its digits written out), the tip bubble and the
skeleton file of the straight effect.

Frames the table view's own sheet holds (yulkts_bottom_res) are made by
tools/make_partner_sheet.py. Pictures are filled rectangles with a darker border, as the card
sheet's are. The output is deterministic.

The Dou Di Zhu table loads several of these sheets by the same names (tools/make_table_sheet.py
and tools/make_room_sheet.py draw them): those are written as its frames plus the partner
table's missing ones, so run this script after those. The head pictures, the digit strips both tables use, the bomb's particle
textures and the skeleton atlas are that script's files.
"""
import json

import make_card_sheet as sheet
import make_room_sheet as room
import make_table_sheet as ddz
from pixel_art import digit_strip, plate

CARD_BYTES = [row << 5 | face for row in range(4) for face in range(1, 14)] + [16, 17]

SHEETS = {
    "kletddz_res_top_ui": [
        ("kletddz_kuang_top.png", (700, 44)),
        ("kletddz_wz_fh.png", (36, 26)),
        ("kletddz_wz_js.png", (36, 26)),
        ("kletddz_wz_df.png", (36, 26)),
        ("yulkts_youxi_bb.png", (96, 44)),
        ("yulkds_youxi_pai_db.png", (40, 40)),
    ] + [("baobian_%d.png" % b, (40, 40)) for b in CARD_BYTES],
    "kletddz_set_res": [
        ("kletddz_sz_title.png", (120, 40)),
        ("kletddz_sz_shh.png", (150, 56)),
        ("kletddz_sz_pth.png", (150, 56)),
        ("kletddz_sz_bgs.png", (60, 60)),
        ("kletddz_sz_yy.png", (70, 32)),
        ("kletddz_sz_yx.png", (70, 32)),
        ("kletddz_sz_jdtd.png", (262, 20)),
        ("kletddz_sz_yel.png", (250, 14)),
        ("kletddz_sz_red.png", (250, 14)),
        ("kletddz_sz_tj.png", (36, 36)),
        ("kletddz_ty_close.png", (56, 56)),
        ("kletddz_sz_btn.png", (220, 64)),
        ("kletddz_sz_btnwenzi01.png", (120, 36)),
        ("kletddz_sz_btnwenzi02.png", (120, 36)),
        ("kletddz_sz_btnwenzi03.png", (120, 36)),
        ("kletddz_sz_xz.png", (40, 40)),
    ],
    "kletddz_js_res": [
        ("kletddz_js_title.png", (150, 40)),
        ("kletddz_js_kk.png", (60, 40)),
        ("kletddz_js_pro.png", (60, 30)),
        ("kletddz_js_ty.png", (60, 30)),
        ("kletddz_js_xx.png", (60, 30)),
    ],
    "yulkts_banker_appear": [
        ("yulkts_youxi_du1.png", (120, 110)),
        ("yulkts_youxi_zhuang1.png", (120, 110)),
    ],
    "cjddz_eff_ani_zhadan": [
        ("cjddz_chaojizhadan.png", (150, 260)),
        ("cjddz_effect_38-1.png", (220, 130)),
        ("cjddz_eff_boom_light.png", (160, 160)),
        ("cjddz_eff_boom_glow.png", (100, 100)),
    ],
    "cjddz_eff_ani_zhadan_1": [("cjddz_eff_zhadan_100%02d.png" % i, (250, 250)) for i in range(1, 9)],
    "kletddz_ani_policecar": [
        ("kletddz_texiao_jingche.png", (240, 110)),
        ("kletddz_texiao__jclunzi.png", (40, 40)),
        ("kletddz_texiao_shadow.png", (260, 30)),
        ("kletddz_texiao__jcd.png", (40, 24)),
        ("kletddz_eff_jc_light_1.png", (70, 50)),
        ("kletddz_eff_jc_light_2.png", (70, 50)),
    ],
    "kletddz_ani_masklandlord": [
        ("kletddz_tx_dz_glow_2.png", (90, 60)),
        ("kletddz_tx_dz_lz2.png", (24, 24)),
    ],
    "kletddz_ani_tswf": [(name, (120, 60)) for name in (
        "kletddz_yx_touliao.png", "kletddz_yx_tanda.png", "kletddz_yx_huangfan.png", "kletddz_yx_mingwang.png",
        "kletddz_yx_baodao.png")],
    "tuspddz_res_jpq": [
        ("tuspddz_counter_bg.png", (560, 50)),
        ("brovddz_JPQ_send.png", (84, 44)),
        ("brovddz_JPQ_last.png", (84, 44)),
    ],
    "yulkts_replay": [("kletddz_hk_zz.png", (60, 60))] + [
        (name % i, (64, 64)) for i in range(1, 6) for name in ("kletddz_hk_btn%d.png", "kletddz_hk_btn%d_cover.png")],
    "kletddz_result_res": [
        ("kletddz_result_bg_3.png", (1280, 720)),
        ("yulkts_youxi_js_bg02.png", (1170, 580)),
        ("yulkts_youxi_js_js.png", (300, 70)),
        ("yulkts_youxi_js_sl.png", (300, 70)),
        ("kletddz_result_mianfan.png", (90, 90)),
        ("yulkts_youxi_js_icond.png", (60, 60)),
        ("yulkts_youxi_js_iconz.png", (60, 60)),
        ("kletddz_result_fangzhu_0.png", (50, 30)),
        ("kletddz_btn_word_result_1.png", (150, 44)),
        ("kletddz_result_dayingjia_0.png", (110, 90)),
        ("kletddz_js_btnsyp.png", (120, 80)),
        ("kletddz_js_btncb.png", (150, 44)),
    ] + [("yulkts_youxi_no%d.png" % i, (70, 50)) for i in range(1, 5)],
    "kletddz_base_kuan_res": [("kletddz_base_kuan.png", (40, 40))],
    "tuspddz_res_tips": [
        ("notice_bg.png", (640, 44)),
        ("notice_laba.png", (36, 32)),
    ],
}

RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SUITS = "SHCD"


def card_caption(byte):
    if byte in (16, 17):
        return "JKR" if byte == 16 else "JOKER"
    return RANKS[(byte & 31) - 1] + SUITS[byte >> 5]


# Frames whose meaning is written on them, so that screenshots of the table can be read.
CAPTIONS = dict({
    "kletddz_wz_fh.png": "ROOM", "kletddz_wz_js.png": "HAND", "kletddz_wz_df.png": "BASE",
    "yulkds_youxi_pai_db.png": "ALONE",
    "kletddz_sz_title.png": "SETTINGS", "kletddz_sz_shh.png": "REGIONAL", "kletddz_sz_pth.png": "STANDARD",
    "kletddz_sz_yy.png": "MUSIC", "kletddz_sz_yx.png": "EFFECT", "kletddz_ty_close.png": "X",
    "kletddz_sz_btnwenzi01.png": "LEAVE", "kletddz_sz_btnwenzi02.png": "DISSOLVE",
    "kletddz_sz_btnwenzi03.png": "DISSOLVE?",
    "brovddz_JPQ_send.png": "OUT", "brovddz_JPQ_last.png": "LEFT",
    "kletddz_hk_btn1.png": "PAUSE", "kletddz_hk_btn1_cover.png": "PAUSE", "kletddz_hk_btn5.png": "PLAY",
    "kletddz_hk_btn5_cover.png": "PLAY", "kletddz_hk_btn3.png": "SPEED", "kletddz_hk_btn3_cover.png": "SPEED",
    "kletddz_hk_btn2.png": "AGAIN", "kletddz_hk_btn2_cover.png": "AGAIN", "kletddz_hk_btn4.png": "EXIT",
    "kletddz_hk_btn4_cover.png": "EXIT",
    "yulkts_youxi_js_js.png": "ROOM TOTALS", "yulkts_youxi_js_sl.png": "HAND RESULT",
    "yulkts_youxi_js_icond.png": "ALONE", "yulkts_youxi_js_iconz.png": "SIDE", "kletddz_js_btncb.png": "AGAIN",
}, **{"yulkts_youxi_no%d.png" % i: ("1ST", "2ND", "3RD", "4TH")[i - 1] for i in range(1, 5)},
    **{"baobian_%d.png" % b: card_caption(b) for b in CARD_BYTES})

# The image-font strips: file, character map, cell size.
STRIPS = [
    ("yulkts_yx_jifennum.png", "0123456789+-x", (16, 24)),
]

# The straight effect's skeleton (the one-name form: "kletddz_paixing_texiao" .json and .atlas):
# its first animation and that animation's length in seconds. The pair-run effect uses the Dou
# Di Zhu table's "kletddz_px_jmd".
STRAIGHT_SKELETON = ("kletddz_paixing_texiao.json", "shunzi", 1.2)


def ddz_sheets():
    """The sheets of make_table_sheet.py that the partner table loads too: name -> {frame: Canvas}."""
    first, second = ddz.bomb_sheets()
    return {"kletddz_res_top_ui": ddz.top_bar_sheets()["kletddz_res_top_ui"],
            "kletddz_base_kuan_res": dict(ddz.panel_sheet(), **ddz.bottom_bar_sheet()),
            "tuspddz_res_tips": ddz.tips_sheet(), "kletddz_result_res": ddz.result_sheet(),
            "kletddz_js_res": ddz.vote_sheet(), "kletddz_ani_masklandlord": ddz.landlord_sheet(),
            "cjddz_eff_ani_zhadan": first, "cjddz_eff_ani_zhadan_1": second,
            "kletddz_ani_policecar": ddz.police_sheet(), "kletddz_set_res": room.settings_sheet()}


def write_sheet(name, frames):
    width = max(sheet.SHEET_WIDTH, max(w for _, (w, _) in frames))
    saved = sheet.SHEET_WIDTH
    sheet.SHEET_WIDTH = width
    placed, height = sheet.pack(frames)
    pixels = bytearray(width * height * 4)
    for frame, (x, y, w, h) in placed.items():
        sheet.fill(pixels, width, x, y, w, h, sheet.colour_of(frame))
        if frame in CAPTIONS:
            plate((w, h), sheet.colour_of(frame), CAPTIONS[frame], shape="rect").blit_into(pixels, width, x, y)
    sheet.SHEET = name
    sheet.write(name + ".png", sheet.png(width, height, pixels))
    sheet.write(name + ".plist", sheet.plist(placed, width, height).encode())
    sheet.SHEET_WIDTH = saved


def write_picture(name, size):
    w, h = size
    pixels = bytearray(w * h * 4)
    sheet.fill(pixels, w, 0, 0, w, h, sheet.colour_of(name))
    sheet.write(name, sheet.png(w, h, pixels))


def main():
    shared = ddz_sheets()
    drawn = {frame for frames in shared.values() for frame in frames}
    for name, frames in SHEETS.items():
        if name not in shared:
            write_sheet(name, frames)
            continue
        union = dict(shared[name])
        for frame, size in frames:
            if frame not in drawn:
                union[frame] = plate(size, sheet.colour_of(frame), CAPTIONS.get(frame), shape="rect")
        ddz.write_canvas_sheet(name, union)
    for name, chars, cell in STRIPS:
        sheet.write(name, digit_strip(chars, cell, (255, 236, 160)).png())
    write_picture("tipsBg.png", (300, 60))
    json_name, animation, seconds = STRAIGHT_SKELETON
    skeleton = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}],
                "animations": {animation: {"bones": {"root": {"scale": [
                    {"time": 0, "x": 0.5, "y": 0.5}, {"time": seconds, "x": 1, "y": 1}]}}}}}
    sheet.write(json_name, (json.dumps(skeleton, indent=1, sort_keys=True) + "\n").encode())


if __name__ == "__main__":
    main()
