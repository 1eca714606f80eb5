#!/usr/bin/env python3
"""Writes the pictures of the room creation dialog and the join keypad into assets/: the sheet
yulkqp_create_room (.plist/.png: the title, the game names of the game list, the rule
captions, option boxes and marks, the room-card and free icons, the note and the confirm
caption; the panel, separator, line and selection background come from the lobby's
small-screen sheet quamRes960, which the dialog loads too), the sheet quamJoinRoom (the
keypad's panel, key background and key captions) and the three character strips of the
dialog's counts: srddz_cjfj_sz.png ("1234567890B", the score caps), vremmj_cjfj_sz.png
("1234567890J", the round counts) and yulkmj_cjfj_num.png ("0123456789x", the cost).

The pictures are drawn with the lobby sheets' canvas (tools/make_lobby_sheets.py): rounded
panels with a darker border and Chinese captions, so screenshots read as what they show.
Count strip cells are 40 x 50 with the glyph a little right of centre (the dialog pulls
digits together with negative extra widths); the cost strip's cells are 24 wide. The output
is deterministic for one cairo and font version.
"""
import make_card_sheet as sheet
import make_lobby_sheets as lobby
from make_lobby_sheets import Canvas, button, caption, plain

CREAM = (250, 240, 215)
BROWN = (150, 95, 40)
ORANGE = (225, 135, 40)
SKY = (70, 140, 210)
DARKBLUE = (40, 60, 100)
# Captions and game names stand on the dark panel of the lobby's small-screen sheet.
LIGHT = (245, 220, 170)


def game_name(text, rgb):
    c = Canvas(150, 56)
    c.text(text, 30, rgb, outline=DARKBLUE)
    return c


def mark():
    """The tick standing left of a chosen option."""
    c = Canvas(40, 40)
    c.circle(20, 20, 18, BROWN)
    c.circle(20, 20, 14, CREAM)
    c.line([(10, 20), (17, 28), (31, 11)], 5, (60, 170, 80))
    return c


def option_box():
    """The frame an option's count is written in."""
    c = Canvas(120, 48)
    c.panel((255, 252, 240), radius=10, border=3)
    return c


def strip(chars, rgb, cell_w=40, size=38, shift=0):
    """`shift` moves each glyph right of its cell's centre: the count labels start a little
    left of the option box they are written in."""
    cell_h = 50
    c = Canvas(cell_w * len(chars), cell_h)
    for i, ch in enumerate(chars):
        c.text(ch, size, rgb, cx=i * cell_w + cell_w / 2 + shift, cy=cell_h / 2, outline=None)
    return c


def keypad_panel():
    """520 x 470: the title, the display window above the four rows of keys."""
    c = Canvas(520, 470)
    c.panel((60, 90, 140), radius=24, border=6)
    c.text("加入房间", 32, lobby.GOLD, cy=36, outline=DARKBLUE)
    c.rounded(60, 62, 400, 66, 14)
    c.colour((20, 30, 50))
    lobby._cairo.cairo_fill(c.cr)
    return c


CREATE_ROOM = {
    "drebmj_cjfj_tltle.png": lambda: caption(300, 64, "创建房间", lobby.GOLD, size=40),
    # the game list's names, plain and pressed
    "yulkmj_yxgz_mj.png": lambda: game_name("四人麻将", LIGHT),
    "yulkmj_yxgz_mjcover.png": lambda: game_name("四人麻将", ORANGE),
    "yulkmj_yxgz_ts.png": lambda: game_name("找朋友", LIGHT),
    "yulkmj_yxgz_tscover.png": lambda: game_name("找朋友", ORANGE),
    "san_ren_dou_di_zhu.png": lambda: game_name("斗地主", LIGHT),
    "san_ren_dou_di_zhucover.png": lambda: game_name("斗地主", ORANGE),
    # the rule page
    "yulkmj_cjfj_wf.png": lambda: caption(110, 44, "玩法：", LIGHT, size=28, outline=None),
    "yulkmj_cjfj_bfd.png": lambda: caption(120, 44, "不封顶", LIGHT, size=28, outline=None),
    "yulkmj_cjfj_fd.png": lambda: caption(120, 44, "封顶", LIGHT, size=28, outline=None),
    "yulkmj_cjfj_rs.png": lambda: caption(110, 44, "人数：", LIGHT, size=28, outline=None),
    "yulkmj_cjfj_js.png": lambda: caption(110, 44, "局数：", LIGHT, size=28, outline=None),
    "yulkmj_cjfj_xh.png": lambda: caption(110, 44, "消耗：", LIGHT, size=28, outline=None),
    "san_ren_feng_ding.png": lambda: caption(110, 44, "封顶：", LIGHT, size=28, outline=None),
    "vremmj_cjfj_4r.png": lambda: caption(120, 44, "4人", LIGHT, size=28, outline=None),
    "vremmj_cjfj_3r.png": lambda: caption(120, 44, "3人", LIGHT, size=28, outline=None),
    "vremmj_cjfj_2r.png": lambda: caption(120, 44, "2人", LIGHT, size=28, outline=None),
    "vremmj_cjfj_ju.png": option_box,
    "yulkmj_ty_jd.png": mark,
    "quam_lob_room_card2.png": lambda: button(44, 50, "卡", lobby.GOLD, 26),
    "vremmj_cjfj_icon3.png": lambda: button(64, 44, "免费", lobby.RED, 22),
    "vremmj_cjfj_ps.png": lambda: caption(560, 30, "注：房卡在开局后扣除，未开局解散不扣房卡", (215, 195, 165), size=20,
                                          outline=None),
    "drebmj_ty_btnqd.png": lambda: caption(150, 50, "创建", lobby.WHITE, size=34, outline=DARKBLUE),
}

JOIN_ROOM = {
    "quam_jrfj_bg.png": keypad_panel,
    "quam_jr_btn.png": lambda: plain(118, 60, SKY, radius=14),
}
for key in range(10):
    JOIN_ROOM["quam_jr_0%d.png" % key] = lambda key=key: caption(60, 48, str(key), lobby.WHITE, size=38)
JOIN_ROOM["quam_jr_010.png"] = lambda: caption(90, 48, "删除", lobby.WHITE, size=30)
JOIN_ROOM["quam_jr_011.png"] = lambda: caption(90, 48, "清空", lobby.WHITE, size=30)


def write_strip(name, canvas):
    sheet.write(name, sheet.png(canvas.w, canvas.h, canvas.rgba()))


def main():
    lobby.write_sheet("yulkqp_create_room", CREATE_ROOM)
    lobby.write_sheet("quamJoinRoom", JOIN_ROOM)
    write_strip("srddz_cjfj_sz.png", strip("1234567890B", (250, 120, 40), shift=6))
    write_strip("vremmj_cjfj_sz.png", strip("1234567890J", BROWN, shift=6))
    # The cost strip has no extra widths: its cells are as narrow as its glyphs.
    write_strip("yulkmj_cjfj_num.png", strip("0123456789x", (210, 135, 29), cell_w=24, size=34))


if __name__ == "__main__":
    main()
