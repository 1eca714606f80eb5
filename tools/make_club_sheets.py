#!/usr/bin/env python3
"""Writes the pictures of the club windows into assets/: the sheet mjlb_club_ui (.plist/.png:
the frame of the club main window and of the entry window, the bottom bar and its buttons,
the club details, the club and room items and the seats) and the sheet mjlb_club_ui2 (the
dialogs: the keypad, the club preview, the create dialog, the applications window and its
items, the tip box), and the digit strip of the keypad's code, mjlb_num_join_club.png
("0123456789", cells of 40 x 56).

The pictures are drawn with the lobby sheets' canvas (tools/make_lobby_sheets.py): rounded
panels with a darker border and Chinese captions, so screenshots read as what they show. The
output is deterministic for one cairo and font version.
"""
import make_card_sheet as sheet
import make_lobby_sheets as lobby
from make_lobby_sheets import Canvas, button, caption, plain, round_icon

CREAM = (250, 240, 215)
PAPER = (255, 248, 232)
BROWN = (150, 95, 40)
ORANGE = (235, 150, 50)
SKY = (90, 170, 225)
DEEP = (40, 90, 150)
PALE = (215, 235, 250)
GREEN = (70, 170, 90)
RED = (215, 70, 60)


def panel(w, h, rgb, radius=18, border=4, alpha=1.0):
    return plain(w, h, rgb, alpha=alpha, radius=radius, border=border)


def titled_panel(w, h, rgb, band):
    """A dialog background with a darker band along its top."""
    c = Canvas(w, h)
    c.panel(rgb, radius=26, border=6)
    c.rounded(8, 8, w - 16, 70, 20)
    c.colour(band)
    lobby._cairo.cairo_fill(c.cr)
    return c


def frame(d, rgb):
    """A square picture frame with a transparent middle."""
    c = Canvas(d, d)
    c.rounded(2, 2, d - 4, d - 4, 12)
    c.colour(rgb)
    lobby._cairo.cairo_set_line_width(c.cr, 6)
    lobby._cairo.cairo_stroke(c.cr)
    return c


def seat():
    c = Canvas(72, 72)
    c.panel((200, 190, 170), radius=14, border=3)
    c.circle(36, 28, 13, (160, 150, 130))
    c.rounded(14, 44, 44, 24, 10)
    c.colour((160, 150, 130))
    lobby._cairo.cairo_fill(c.cr)
    return c


def room_background():
    """A club room: a dark band under its first line, a light body under the seats."""
    c = Canvas(463, 148)
    c.panel((255, 246, 226), radius=20, border=4)
    c.rounded(4, 4, 455, 38, 16)
    c.colour((120, 80, 50))
    lobby._cairo.cairo_fill(c.cr)
    return c


def dot():
    c = Canvas(40, 40)
    c.circle(20, 20, 18, RED)
    c.text("!", 26, lobby.WHITE)
    return c


def strip(chars, rgb, cell_w=40, cell_h=56, size=44):
    c = Canvas(cell_w * len(chars), cell_h)
    for i, ch in enumerate(chars):
        c.text(ch, size, rgb, cx=i * cell_w + cell_w / 2, cy=cell_h / 2, outline=None)
    return c


CLUB_UI = {
    # the frame of the two windows
    "mjlb_bg_middle.png": lambda: panel(1280, 720, (236, 214, 170), radius=30, border=8),
    "mjlb_bg_left.png": lambda: panel(310, 560, (224, 236, 246), radius=22, border=4),
    "mjlb_club_strech0.png": lambda: panel(60, 60, (204, 226, 244), radius=14, border=3),
    "mjlb_club_my_club_text.png": lambda: caption(200, 40, "我的俱乐部", DEEP, size=28, outline=None),
    "mjlb_bg_right2.png": lambda: panel(812, 470, PAPER, radius=22, border=4),
    "mjlb_club_bg_bottom.png": lambda: panel(812, 110, (246, 230, 200), radius=18, border=3),
    "mjlb_club_bg_bar.png": lambda: panel(330, 112, (196, 220, 240), radius=18, border=4),
    "mjlb_bg_title_bg.png": lambda: panel(1136, 78, (92, 140, 200), radius=0, border=0),
    "mjlb_bg_title_text.png": lambda: caption(240, 56, "俱乐部", lobby.GOLD, size=40),
    "mjlb_bg_close.png": lambda: round_icon(56, "返回", (200, 90, 60)),
    "mjlb_club_btn_create_club.png": lambda: round_icon(76, "创建", ORANGE),
    "mjlb_club_btn_join_club.png": lambda: round_icon(76, "加入", SKY),
    "mjlb_club_btn_apply_log.png": lambda: round_icon(76, "消息", GREEN),
    "mjlb_club_btn_bar.png": lambda: panel(4, 60, (150, 170, 190), radius=0, border=0),
    "mj_jrstkl_btn_xx.png": dot,
    # the club details
    "mjlb_club_my_top1.png": lambda: panel(400, 46, (232, 244, 252), radius=12, border=2),
    "mj_wdst_gg.png": lambda: panel(900, 36, (253, 236, 196), radius=16, border=2),
    "mj_wdst_gg_tb.png": lambda: button(44, 30, "公告", ORANGE, 16),
    "mjlb_club_my_bottom1.png": lambda: panel(110, 112, (255, 252, 244), radius=16, border=3),
    "mjlb_club_my_boottom2.png": lambda: panel(240, 36, (250, 222, 160), radius=12, border=2),
    "mjlb_club_btn_zhanji.png": lambda: button(140, 60, "战绩", (120, 100, 200), 28),
    "mjlb_club_btn_create_room.png": lambda: button(150, 60, "创建房间", ORANGE, 28),
    "mjlb_club_btn_quit.png": lambda: button(130, 40, "退出俱乐部", RED, 20),
    "mjlb_club_btn_refresh_room_info.png": lambda: round_icon(60, "刷新", SKY),
    # the items and seats
    "mjlb_club_my_club_item0.png": lambda: panel(322, 110, (252, 214, 140), radius=16, border=3),
    "mjlb_club_my_club_item1.png": lambda: panel(322, 110, (232, 244, 252), radius=16, border=3),
    "mjlb_club_my_club_head_frame0.png": lambda: frame(84, ORANGE),
    "mjlb_club_my_club_head_frame1.png": lambda: frame(84, SKY),
    "mjlb_club_exit_room_bg.png": room_background,
    "mjlb_club_btn_join.png": lambda: round_icon(88, "加入", GREEN),
    "mjlb_club_my_head_null.png": seat,
    "mjlb_club_head_icon_bg.png": lambda: panel(84, 24, (60, 40, 30), radius=10, border=0, alpha=0.75),
    # the entry window
    "mjlb_club_apply_log.png": lambda: round_icon(96, "消息", GREEN),
    "mjlb_club_que_logo.png": lambda: round_icon(180, "俱乐部", ORANGE),
    "mjlb_club_text_no_club.png": lambda: caption(520, 50, "您还没有加入任何俱乐部", BROWN, size=34, outline=None),
    "mjlb_club_create_club.png": lambda: button(240, 90, "创建俱乐部", ORANGE, 36),
    "mjlb_club_join_club.png": lambda: button(240, 90, "加入俱乐部", SKY, 36),
}

CLUB_UI2 = {
    "mjlb_club_bg.png": lambda: titled_panel(760, 600, CREAM, (230, 190, 120)),
    "mjlb_club_box_close.png": lambda: round_icon(56, "X", RED),
    "mjlb_club_title_jc.png": lambda: caption(260, 56, "加入俱乐部", lobby.WHITE, size=38),
    "mjlb_club_title_cc.png": lambda: caption(260, 56, "创建俱乐部", lobby.WHITE, size=38),
    "mjlb_club_title_apply.png": lambda: caption(260, 56, "申请与邀请", lobby.WHITE, size=38),
    "mjlb_club_jc_bg.png": lambda: panel(560, 120, (60, 50, 40), radius=16, border=3),
    "mjlb_club_jc_text.png": lambda: caption(300, 26, "请输入俱乐部ID", (200, 190, 170), size=20, outline=None),
    "mjlb_club_jc_btn.png": lambda: panel(140, 66, SKY, radius=14, border=3),
    "mjlb_club_jc_10.png": lambda: caption(90, 48, "删除", lobby.WHITE, size=30),
    "mjlb_club_jc_11.png": lambda: caption(90, 48, "清空", lobby.WHITE, size=30),
    # the club preview
    "mjlb_club_title_bg.png": lambda: panel(300, 56, (230, 190, 120), radius=18, border=3),
    "mjlb_club_title_text.png": lambda: caption(160, 40, "俱乐部", lobby.WHITE, size=30),
    "mjlb_club_head_kuang01.png": lambda: frame(130, lobby.GOLD),
    "mjlb_club_btn_text2.png": lambda: caption(130, 40, "申请加入", lobby.WHITE, size=28),
    "mj_tjsq_btn1.png": lambda: button(180, 64, "取消", (150, 150, 150), 28),
    # the create dialog
    "mjlb_club_btn_text0.png": lambda: caption(130, 40, "创建", lobby.WHITE, size=30),
    "mjlb_club_btn_text3.png": lambda: caption(130, 40, "申请代理", lobby.WHITE, size=28),
    # the tip box
    "mj_tjsq_tips.png": lambda: panel(106, 93, (40, 60, 50), radius=18, border=3, alpha=0.85),
    # the applications window
    "mj_styq_yq_line.png": lambda: panel(640, 4, (200, 170, 120), radius=0, border=0),
    "mj_styq_ct.png": lambda: panel(180, 56, (235, 225, 205), radius=16, border=3),
    "mj_styq_xz.png": lambda: panel(180, 56, ORANGE, radius=16, border=3),
    "mj_styq_ct_word1.png": lambda: caption(100, 40, "邀请", BROWN, size=28, outline=None),
    "mj_styq_xz_word2.png": lambda: caption(100, 40, "邀请", lobby.WHITE, size=28),
    "mj_styq_ct_word2.png": lambda: caption(100, 40, "申请", BROWN, size=28, outline=None),
    "mj_styq_xz_word1.png": lambda: caption(100, 40, "申请", lobby.WHITE, size=28),
    "mj_styq_bg.png": lambda: panel(638, 138, PAPER, radius=16, border=3),
    "mjlb_club_head_kuang.png": lambda: frame(88, SKY),
    "mj_styq_btn1.png": lambda: button(110, 48, "同意", GREEN, 26),
    "mj_styq_btn2.png": lambda: button(110, 48, "拒绝", RED, 26),
    "mj_styq_bg_word.png": lambda: button(100, 44, "审核中", (150, 150, 150), 22),
}
for key in range(10):
    CLUB_UI2["mjlb_club_jc_%02d.png" % key] = lambda key=key: caption(60, 48, str(key), lobby.WHITE, size=38)


def main():
    lobby.write_sheet("mjlb_club_ui", CLUB_UI)
    lobby.write_sheet("mjlb_club_ui2", CLUB_UI2)
    digits = strip("0123456789", lobby.GOLD)
    sheet.write("mjlb_num_join_club.png", sheet.png(digits.w, digits.h, digits.rgba()))


if __name__ == "__main__":
    main()
