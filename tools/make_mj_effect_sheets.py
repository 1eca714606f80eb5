#!/usr/bin/env python3
"""Writes the pictures of the mahjong table's effects and bars into assets/:

- mj_ani_special_new.plist / .png: the action banners' words and decorations and the discard
  arrow;
- mj_dice.plist (rolling dice from the sides and the own seat, the two result dice) and
  mj_sezi_a.plist (rolling dice from the top);
- yulkmj_ani_fanbao.plist, yulkmj_ani_gangmo.plist, yulkmj_ani_da_liuguang.plist: the bao
  reveal's, the gang draw's and the head glow's frames;
- yulkmj_table_arrow.plist: the table centre (background, direction arrows of both tables,
  the tiles-left warning frame);
- yulkmj_table_bars.plist: the room bar, bao box, discard tip, battery, prop buttons, top
  bar, activity and follow-account buttons with their tip bubble, the confirm box and the
  coins of the thrown money;
- jeftmj_new_setting.plist: the settings panel; 2d_view_guidance.plist: the first-time view
  choice; com_game_act_res.plist: the reward pop-up;
- the digit strips yulkmj_yx_fh_num.png ("0123456789/") and com_game_hdb_num.png
  ("0123456789").

Pictures are filled tiles with a darker border, most with a word; rings and stars are drawn
shapes. The output is deterministic.
"""
import math

import make_card_sheet as sheet
from make_mj_flow_sheets import GLYPHS, WHITE, Canvas, digit_strip, plain, ring, worded, write_file
from make_mj_table_sheet import write_sheet

GLYPHS.update({
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
})

CLEAR = (0, 0, 0, 0)


def disc(size, rgb, alpha=255):
    c = Canvas(size, size)
    r = size / 2
    for y in range(size):
        for x in range(size):
            if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r:
                c.put(x, y, rgb + (alpha,))
    return c


def star(size, rgb):
    """A four-pointed star."""
    c = Canvas(size, size)
    h = size / 2
    for y in range(size):
        for x in range(size):
            dx, dy = abs(x + 0.5 - h) / h, abs(y + 0.5 - h) / h
            if math.sqrt(dx) + math.sqrt(dy) <= 1.0:
                c.put(x, y, rgb + (255,))
    return c


def circle_ring(size, rgb, band):
    c = Canvas(size, size)
    r = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            if r - band <= d <= r:
                c.put(x, y, rgb + (255,))
    return c


def arrow(w, h, rgb, pointing="down"):
    """A filled triangle."""
    c = Canvas(w, h)
    for y in range(h):
        span = (h - y) * w / (2 * h) if pointing == "down" else (y + 1) * w / (2 * h)
        for x in range(w):
            if abs(x + 0.5 - w / 2) <= span:
                c.put(x, y, rgb + (255,))
    return c


def pips(size, value, rgb=(250, 250, 245), ink=(200, 30, 30)):
    """A die face showing `value` (1..6)."""
    c = plain(size, size, rgb)
    spots = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (0, 2), (2, 0), (2, 2)],
             5: [(0, 0), (0, 2), (1, 1), (2, 0), (2, 2)], 6: [(0, 0), (0, 1), (0, 2), (2, 0), (2, 1), (2, 2)]}
    r = max(2, size // 9)
    for gx, gy in spots[value]:
        cx, cy = size * (gx + 1) // 4, size * (gy + 1) // 4
        c.rect(cx - r, cy - r, 2 * r, 2 * r, ink + (255,))
    return c


def rolling(frame, size=40):
    """A tumbling die: the face of the frame, drawn smaller on odd frames."""
    s = size if frame % 2 == 0 else size - 8
    c = Canvas(size, size)
    face = pips(s, frame % 6 + 1)
    o = (size - s) // 2
    for y in range(s):
        for x in range(s):
            i = (y * s + x) * 4
            c.put(o + x, o + y, tuple(face.px[i:i + 4]))
    return c


def word(w, h, rgb, text):
    return worded(w, h, rgb, text, WHITE)


def banner_pictures():
    gold, red, green = (220, 150, 30), (200, 50, 40), (50, 150, 80)
    p = {
        "mj_ani_chi.png": word(150, 90, green, "CHI"),
        "mj_ani_peng_word.png": word(170, 90, (60, 110, 200), "PENG"),
        "mj_ani_gang.png": word(170, 90, (150, 60, 170), "GANG"),
        "mj_ani_ting_word.png": word(170, 90, (40, 150, 160), "TING"),
        "mj_ani_hu_word.png": word(140, 90, red, "HU"),
        "mj_ani_zimo_word.png": word(190, 90, red, "ZIMO"),
        "mj_ani_fangpao.png": word(220, 90, (90, 90, 90), "PAO"),
        "mj_ani_mobao_word.png": word(210, 90, gold, "MOBAO"),
        "mj_ani_bzb_word.png": word(170, 90, gold, "BZB"),
        "mj_ani_ka_word.png": word(110, 80, (190, 90, 30), "KA"),
        "mj_ani_dang_word.png": word(150, 80, (190, 90, 30), "DANG"),
        "mj_ani_yulkmj_dabao_word.png": word(210, 90, gold, "DABAO"),
        "mj_ani_peng_wine.png": plain(40, 14, (230, 200, 90)),
        "mj_ani_peng_cup.png": plain(44, 56, (200, 170, 110)),
        "mj_ani_ting_circle.png": circle_ring(200, (120, 230, 230), 8),
        "mj_ani_ting_lamp.png": disc(60, (250, 240, 150)),
        "mj_ani_ting_lamp2.png": disc(44, (255, 255, 220)),
        "mj_ani_hu_hulu.png": disc(120, (230, 120, 40)),
        "mj_ani_hu_vine.png": plain(160, 16, (60, 160, 60)),
        "mj_ani_zimo_leaf.png": disc(60, (70, 170, 70)),
        "mj_ani_zimo_leaf2.png": disc(50, (90, 190, 90)),
        "mj_zimo_lightpoint.png": star(24, (255, 250, 200)),
        "mj_ani_special_point_0.png": star(30, (255, 240, 160)),
        "mj_ani_special_point_1.png": star(22, (255, 255, 230)),
        "mj_ani_bzb_star.png": star(160, (250, 210, 80)),
        "mj_ani_special_light.png": circle_ring(240, (255, 230, 150), 14),
        "mj_ani_arrow.png": arrow(28, 30, (250, 90, 40)),
    }
    for i in range(5):
        p["mj_ani_kadang_effect_%d.png" % i] = star(40 + 10 * i, (255, 200 - 20 * i, 80))
    return p


def dice_pictures():
    p = {}
    for i in range(21):
        p["mj_sezi_B_%02d.png" % i] = rolling(i)
        p["mj_sezi_C_%02d.png" % i] = rolling(i + 1)
    for v in range(1, 7):
        p["mj_sezi_Left_%02d.png" % v] = pips(44, v)
        p["mj_sezi_Right_%02d.png" % v] = pips(44, v)
    return p


def dice_top_pictures():
    return {"mj_sezi_A_%02d.png" % i: rolling(i + 2) for i in range(14)}


def fanbao_pictures():
    return {"yulkmj_mpdh%02d.png" % i: circle_ring(120 + 8 * i, (250, 200 - 10 * i, 60), 6 + i) for i in range(1, 10)}


def gangmo_pictures():
    p = {"yulkmj_gkdh%02d.png" % i: circle_ring(100 + 4 * i, (120, 200, 250), 5 + i // 3)
         for i in (2, 3, 6, 7, 8, 9, 13, 15, 16, 17)}
    p["yulkmj_gkdh_dp.png"] = plain(70, 20, (40, 40, 40))
    return p


def glow_pictures():
    p = {}
    for i in range(1, 9):
        c = ring(96, (255, 230, 120))
        a = 2 * math.pi * i / 8
        c.rect(int(48 + 40 * math.cos(a)) - 6, int(48 + 40 * math.sin(a)) - 6, 12, 12, (255, 255, 255, 255))
        p["eff_yulkmj_db_txk_%d.png" % i] = c
    return p


def table_arrow_pictures():
    p = {
        "yulkmj_yx_spbg.png": plain(180, 70, (20, 60, 56)),
        "yulkmj_left_card_warning.png": ring(70, (230, 60, 40)),
        "2d_yulkmj_zm_tablearrow.png": arrow(40, 24, (250, 220, 80)),
    }
    for pos, direction in enumerate(("down", "down", "down", "down")):
        p["yulkmj_zm_tablearrow_%d.png" % pos] = arrow(40 if pos % 2 else 24, 24 if pos % 2 else 40, (250, 220, 80), direction)
    return p


def bar_pictures():
    teal, dark = (30, 80, 90), (24, 50, 60)
    p = {
        # room bar
        "yulkmj_yx_fh.png": plain(86, 200, dark),
        "2Dmj_yx_top_di.png": plain(420, 44, dark),
        "2Dmj_yx_top_di_xian.png": plain(2, 30, (120, 160, 170)),
        "yulkmj_word_roomcode.png": word(70, 22, teal, "ROOM"),
        "yulkmj_word_round.png": word(70, 22, teal, "ROUND"),
        "yulkmj_yx_fx1.png": word(70, 26, (60, 120, 60), "RULE A"),
        "yulkmj_yx_fx2.png": word(70, 26, (120, 90, 40), "RULE B"),
        "yulkmj_yx_fx2r.png": word(56, 26, (70, 90, 140), "2P"),
        "yulkmj_yx_fx3r.png": word(56, 26, (70, 90, 140), "3P"),
        "yulkmj_yx_fx4r.png": word(56, 26, (70, 90, 140), "4P"),
        "yulkmj_yx_fxm.png": word(80, 30, (200, 60, 60), "FREE"),
        # bao box
        "yulkmj_yx_bp.png": word(90, 110, (110, 40, 40), "BAO"),
        "yulkmj_yx_bppaidi.png": plain(52, 66, (238, 230, 206)),
        # discard tip
        "yulkmj_yx_tips_bg.png": plain(300, 50, (250, 240, 200)),
        "yulkmj_yx_tips1.png": word(260, 30, (200, 120, 40), "PLAY A TILE"),
        # battery
        "yulkmj_yx_dc2.png": plain(40, 18, (60, 60, 60)),
        "yulkmj_yx_dc1.png": plain(32, 12, (90, 210, 90)),
        # prop buttons of the detail panel
        "yulkmj_yx_txxx_hz1.png": plain(70, 70, (60, 60, 70)),
        "yulkmj_yx_txxx_hz_zz.png": plain(70, 70, (0, 0, 0)),
        "yulkmj_yx_prop_0.png": disc(46, (230, 60, 110)),
        "yulkmj_yx_prop_1.png": disc(46, (250, 245, 225)),
        "yulkmj_yx_prop_2.png": disc(46, (240, 200, 40)),
        "yulkmj_yx_prop_3.png": disc(46, (240, 200, 160)),
        # top bar, activity, the follow-account bubble (its button is a lobby frame)
        "yulkmj_yx_sz.png": word(60, 60, (70, 90, 100), "SET"),
        "yulkmj_act_btn.png": word(90, 90, (220, 90, 40), "ACT"),
        "drebmj_dt_tips3.png": plain(140, 70, (250, 245, 225)),
        # the confirm box
        "drebmj_ddjs_bg.png": plain(120, 90, (236, 224, 196)),
        "drebmj_ty_bbg.png": word(300, 60, (160, 110, 40), "NOTICE"),
        "drebmj_xz_btn.png": plain(200, 70, (230, 180, 50)),
        "drebmj_xwjs_yes.png": word(90, 40, (230, 180, 50), "OK"),
        "drebmj_tyj_btng.png": plain(200, 70, (70, 170, 90)),
        "drebmj_xwjs_no.png": word(90, 40, (70, 170, 90), "NO"),
        # the thrown coins
        "dzpk_dj_icon_ani.png": disc(36, (240, 200, 40)),
        "baodian.png": star(90, (255, 230, 120)),
    }
    return p


def setting_pictures():
    panel = plain(560, 680, (26, 52, 56))
    return {
        "vundmj_sz_mjdbg.png": panel,
        "vundmj_sz_mjxz4.png": plain(300, 16, (20, 30, 32)),
        "vundmj_sz_mjxz5.png": plain(300, 16, (80, 200, 150)),
        "vundmj_sz_mjxz3.png": disc(40, (240, 240, 230)),
        "vundmj_sz_mjsh.png": word(110, 50, (70, 110, 120), "SET 1"),
        "vundmj_sz_mjpt.png": word(110, 50, (70, 110, 120), "SET 0"),
        "vundmj_sz_mjxz.png": word(36, 36, (80, 200, 150), "X"),
        "vundmj_sz_mj2dc.png": word(200, 120, (80, 200, 150), "2D"),
        "vundmj_sz_mj2d.png": word(200, 120, (60, 80, 90), "2D"),
        "vundmj_sz_mj3dc.png": word(200, 120, (80, 200, 150), "3D"),
        "vundmj_sz_mj3d.png": word(200, 120, (60, 80, 90), "3D"),
        "vundmj_sz_mjbtn01.png": word(50, 50, (160, 60, 50), "X"),
        "vundmj_sz_mjbtn01-37.png": plain(240, 70, (230, 180, 50)),
        "vundmj_sz_mjbtn03.png": word(160, 40, (230, 180, 50), "QUIT"),
        "vundmj_sz_mjbtn05.png": word(160, 40, (230, 180, 50), "DISSOLVE"),
        "vundmj_sz_mjbtn06.png": word(160, 40, (230, 180, 50), "VOTE"),
    }


def guidance_pictures():
    return {
        "vundmj_xsj_bg.png": plain(200, 120, (24, 50, 60)),
        "vundmj_xsj_tips.png": plain(80, 60, (250, 245, 225)),
        "yulkmj_guide_3d_unselect.png": word(360, 240, (60, 80, 90), "3D"),
        "yulkmj_guide_3d_select.png": word(360, 240, (80, 200, 150), "3D"),
        "yulkmj_guide_2d_unselect.png": word(360, 240, (60, 80, 90), "2D"),
        "yulkmj_guide_2d_select.png": word(360, 240, (80, 200, 150), "2D"),
        "yulkmj_btn_yellow.png": plain(240, 80, (230, 180, 50)),
        "yulkmj_btn_confirm.png": word(140, 44, (230, 180, 50), "OK"),
    }


def reward_pictures():
    return {
        "com_game_hj_light.png": circle_ring(420, (255, 230, 140), 30),
        "com_game_hj_hdb.png": circle_ring(260, (230, 170, 50), 24),
        "com_game_hj_jq.png": circle_ring(260, (120, 200, 250), 24),
        "com_game_hdb_word.png": word(150, 50, (200, 120, 30), "REWARD"),
        "com_game_jq_word.png": word(110, 50, (60, 120, 200), "YB"),
        "com_game_hj_star.png": star(60, (255, 250, 200)),
    }


def main():
    write_sheet("mj_ani_special_new", banner_pictures())
    write_sheet("mj_dice", dice_pictures())
    write_sheet("mj_sezi_a", dice_top_pictures())
    write_sheet("yulkmj_ani_fanbao", fanbao_pictures())
    write_sheet("yulkmj_ani_gangmo", gangmo_pictures())
    write_sheet("yulkmj_ani_da_liuguang", glow_pictures())
    write_sheet("yulkmj_table_arrow", table_arrow_pictures())
    write_sheet("yulkmj_table_bars", bar_pictures())
    write_sheet("jeftmj_new_setting", setting_pictures())
    write_sheet("2d_view_guidance", guidance_pictures())
    write_sheet("com_game_act_res", reward_pictures())
    write_file("yulkmj_yx_fh_num.png", digit_strip("0123456789/", (10, 16), (240, 220, 150)))
    write_file("com_game_hdb_num.png", digit_strip("0123456789", (34, 48), (255, 220, 90)))


if __name__ == "__main__":
    main()
