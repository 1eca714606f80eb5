#!/usr/bin/env python3
"""Writes the placeholder pictures of the mahjong table's social and lifecycle screens into
assets/:

- drebmj_checklayer.plist / .png and the row mask drebmj_jc_tx.png: the safety check's radar;
- yulkmj_chat.plist / .png: the chat window (background, close, text box, send, tabs, separator,
  head frame, text cursor; the history bubbles are frames of the table's own sheet);
- drebmj_votes.plist / .png: the dissolution and start-now votes and the invitation button;
- drebmj_voice.plist / .png: the press-to-talk button and the recording and cancel panels;
- yulkmj_share_result.plist / .png and yulkmj_share_result.jpg: the show-off picture;
- mj_hongbao_act_ani.plist / .png, quam_com_shareimg.plist / .png and the files of the red-packet
  award and its share picture;
- majiangbiaoqing.atlas / .json / .png: the eight chat faces as skeleton data.

Every picture carries a caption so screenshots read. Deterministic; standard library only.
"""
import json

import make_card_sheet as sheet
from make_media_sheets import write_sheet
from pixel_art import Canvas, plate, digit_strip

GOLD = (221, 166, 113)
TEAL = (40, 120, 120)
DARK = (24, 40, 48)
BLUE = (60, 120, 190)
GREEN = (70, 160, 90)
RED = (190, 60, 50)
YELLOW = (230, 180, 50)


def write_file(name, canvas):
    sheet.write(name, canvas.png())


def ring(size, colour):
    return plate((size, size), colour, shape="ring")


def check_pictures():
    bg = plate((420, 360), DARK, shape="panel")
    radar = Canvas(180, 180)
    radar.ellipse((30, 90, 70))
    radar.ellipse((60, 200, 120), ring=3)
    radar.ellipse((60, 200, 120), rx=60, ry=60, ring=2)
    sweep = Canvas(60, 58)
    sweep.rect(34, 0, 3, 58, (120, 255, 160))
    return {
        "drebmj_jc_bg.png": bg,
        "drebmj_jc_ld.png": radar,
        "drebmj_jc_q.png": plate((14, 14), (140, 255, 170), shape="round"),
        "drebmj_jc_x.png": sweep,
    }


def chat_pictures():
    pictures = {
        "yulkmj_chat_bg.png": plate((575, 673), (20, 60, 62), shape="panel"),
        "yulkmj_chat_close.png": plate((80, 80), RED, "X", shape="round"),
        "yulkmj_chat_edit.png": plate((64, 64), (12, 36, 40), shape="rect"),
        "yulkmj_chat_btn_send.png": plate((120, 60), GREEN, "SEND"),
        "yulkmj_chat_btn_bg.png": plate((100, 190), (40, 110, 110), shape="rect"),
        "yulkmj_chat_split_line.png": plate((440, 2), (60, 110, 110), shape="rect"),
        "yulkmj_chat_head_frame.png": ring(66, (200, 170, 90)),
        "quam_cursor.png": plate((3, 30), (220, 255, 255), shape="rect"),
    }
    for tab, word in enumerate(["TEXT", "FACE", "LOG"]):
        pictures["yulkmj_chat_btn_%d_normal.png" % tab] = plate((80, 60), (30, 80, 80), word)
        pictures["yulkmj_chat_btn_%d_selected.png" % tab] = plate((80, 60), (60, 170, 160), word)
    return pictures


def half_panel():
    """One half of the dissolution panel's face; the other is its mirror image."""
    c = Canvas(340, 560)
    c.rect(0, 0, 340, 560, (236, 214, 170))
    c.rect(0, 0, 340, 3, (250, 236, 200))
    return c


def vote_pictures():
    return {
        "drebmj_dt_bg02.png": plate((708, 600), (150, 110, 60), shape="panel"),
        "drebmj_dt_bg02_2.png": half_panel(),
        "drebmj_ty_btn02.png": plate((220, 80), GREEN),
        "drebmj_ty_btn03.png": plate((220, 80), RED),
        "drebmj_jsfj_btn_0.png": plate((140, 40), GREEN, "AGREE"),
        "drebmj_jsfj_btn_1.png": plate((140, 40), RED, "REFUSE"),
        "drebmj_jsfj_title.png": plate((360, 70), (170, 110, 40), "DISSOLVE?"),
        "drebmj_jsfj_bg.png": plate((120, 72), (250, 240, 220), shape="rect"),
        "drebmj_jsfj_dd.png": plate((70, 32), (150, 150, 150), "WAIT"),
        "drebmj_jsfj_ty.png": plate((70, 32), GREEN, "YES"),
        "drebmj_jsfj_bty.png": plate((70, 32), RED, "NO"),
        "yulkmj_ls_bg2.png": plate((200, 200), (236, 214, 170), shape="panel"),
        "yulkmj_zb_bg4.png": plate((600, 70), (200, 150, 90)),
        "yulkmj_zb_ktitle.png": plate((300, 50), (170, 110, 40), "START NOW?"),
        "yulkmj_zb_bg2.png": plate((120, 100), (250, 240, 220), shape="rect"),
        "yulkmj_zb_btnl.png": plate((200, 72), GREEN),
        "yulkmj_zb_btnc.png": plate((200, 72), RED),
        "yulkmj_zb_btnqx.png": plate((140, 40), GREEN, "CANCEL"),
        "yulkmj_zb_btnty.png": plate((140, 40), GREEN, "AGREE"),
        "yulkmj_zb_btnjj.png": plate((140, 40), RED, "REFUSE"),
        "drebmj_zb_yq.png": plate((220, 72), BLUE, "INVITE"),
        "drebmj_cp_bg.png": plate((80, 46), (30, 60, 90)),
    }


def voice_pictures():
    level = Canvas(40, 90)
    level.rect(0, 0, 40, 90, (120, 230, 140))
    return {
        "yulkmj_yx_yy.png": plate((72, 72), BLUE, "MIC", shape="round"),
        "drebmj_yuyin_bg.png": plate((120, 120), (20, 20, 30), alpha=200),
        "drebmj_yuyin_bg01.png": plate((120, 120), RED, "X", shape="round"),
        "drebmj_yuyin_bg01_2.png": plate((80, 52), (160, 40, 40), shape="rect"),
        "drebmj_yuyin_bg02.png": plate((80, 150), (200, 200, 210), "MIC"),
        "drebmj_yuyin_bg03.png": plate((40, 90), (60, 70, 80), shape="rect"),
        "drebmj_yuyin_bg03_2.png": level,
    }


def share_result_pictures():
    return {
        "yulkmj_btn_close.png": plate((64, 64), RED, "X", shape="round"),
        "yulkmj_btn_share_wx.png": plate((260, 84), GREEN, "FRIEND"),
        "yulkmj_btn_share_friend.png": plate((260, 84), BLUE, "MOMENTS"),
        "yulkmj_share_card_shadow.png": plate((200, 100), (0, 0, 0), alpha=110),
    }


def hongbao_pictures():
    return {
        "drebmj_zcj_guang2.png": plate((420, 420), (255, 230, 140), shape="glow", alpha=200),
        "drebmj_zcj_guang.png": plate((520, 520), (255, 210, 90), shape="ring", alpha=120),
        "drebmj_zcj_iconzs.png": plate((160, 160), (90, 160, 230), "CARD", shape="round"),
        "drebmj_zcj_iconhb.png": plate((160, 180), (210, 40, 40), "RED", shape="rounded"),
        "drebmj_zcj_zs.png": plate((420, 48), (120, 40, 30)),
        "drebmj_zcj_zs2.png": plate((60, 36), (200, 150, 60), "CARD"),
        "drebmj_zcj_xj2.png": plate((60, 36), (200, 150, 60), "YUAN"),
        "drebmj_zcj_guang3.png": plate((40, 40), (255, 255, 220), shape="glow"),
        "quam_shareimg_word.png": plate((320, 40), (60, 60, 60), "SHARE FOR A PRIZE"),
    }


def share_picture_pictures():
    return {
        "kletddz_hd_txk.png": ring(110, (230, 190, 90)),
        "drebmj_hd_hdhb.png": plate((300, 160), (210, 40, 40), "RED PACKET"),
        "kletddz_hd_yuan.png": plate((60, 50), (230, 190, 90), "YUAN"),
    }


FACES = ["1-huaquan", "2-yingqian", "3-qiong", "4-xiao", "5-shengli", "6-jingkong", "7-feiwen", "8-guzhang"]


def face_files():
    page = plate((64, 64), (250, 210, 80), ":)", shape="round")
    write_file("majiangbiaoqing.png", page)
    atlas = "majiangbiaoqing.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\nface\n  rotate: false\n" \
            "  xy: 0, 0\n  size: 64, 64\n  orig: 64, 64\n  offset: 0, 0\n  index: -1\n"
    sheet.write("majiangbiaoqing.atlas", atlas.encode())
    animations = {}
    for i, name in enumerate(FACES):
        animations[name] = {"bones": {"root": {"scale": [{"time": 0}, {"time": 0.5 + 0.1 * i}, {"time": 1.0 + 0.1 * i}]}}}
    skeleton = {"skeleton": {"spine": "3.6"}, "bones": [{"name": "root"}], "slots": [{"name": "face", "bone": "root",
                "attachment": "face"}], "animations": animations}
    sheet.write("majiangbiaoqing.json", json.dumps(skeleton, indent=1, sort_keys=True).encode())


def main():
    write_sheet("drebmj_checklayer", check_pictures())
    mask = Canvas(2, 1)
    mask.rect(0, 0, 2, 1, (255, 255, 255))
    write_file("drebmj_jc_tx.png", mask)
    write_sheet("yulkmj_chat", chat_pictures())
    write_sheet("drebmj_votes", vote_pictures())
    write_sheet("drebmj_voice", voice_pictures())
    write_sheet("yulkmj_share_result", share_result_pictures())
    background = plate((1280, 720), (120, 30, 40), shape="rect")
    background.text("SHOW-OFF", (255, 220, 150), 8, cy=560)
    write_file("yulkmj_share_result.jpg", background)
    write_sheet("mj_hongbao_act_ani", hongbao_pictures())
    write_file("drebmj_zcj_sz03.png", digit_strip("1234567890.", (26, 36), (255, 230, 120)))
    write_sheet("quam_com_shareimg", share_picture_pictures())
    for name, colour, word in (("drebmj_hd_lzs.jpg", (40, 90, 150), "ROOM CARDS"), ("drebmj_hd_hbbg.jpg", (150, 30, 30), "RED PACKET")):
        picture = plate((1280, 720), colour, shape="rect")
        picture.text(word, (255, 230, 160), 10, cy=620)
        write_file(name, picture)
    write_file("drebmj_hd_ewm.jpg", plate((180, 180), (250, 250, 250), "QR", text_colour=(20, 20, 20), shape="rect"))
    write_file("drebmj_hd_hbsz.png", digit_strip("0123456789.", (40, 56), (255, 220, 120)))
    face_files()


if __name__ == "__main__":
    main()
