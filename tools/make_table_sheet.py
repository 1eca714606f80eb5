#!/usr/bin/env python3
"""Writes the pictures of the Dou Di Zhu table into assets/: the sheets and files its view,
bars, seat panels, marks, clock, vote dialog, results and effects name, the particle files of
the falling bomb and the skeleton files of the card-shape effects. The clock's digit strip
(kletddz_nub_djs.png) is shared with the partner table and written by its script.

Every picture is a placeholder drawn here: a plain shape in a colour of its own with, where a
caption helps, its meaning written in a small pixel font (button words, marks, digits of the
image-font labels), so that screenshots of the table can be read. The output is
deterministic; re-running changes nothing. The sheets the partner table loads too get its
frames added by tools/make_partner_widget_sheets.py, which this script runs last, so the
shared sheets come out whole whichever of the two is run.
"""
import json

import make_card_sheet as sheet
from pixel_art import BLACK, WHITE, Canvas, digit_strip, plate

WOOD = (120, 74, 40)
GOLD = (250, 214, 120)
CREAM = (255, 244, 220)
DARK = (40, 30, 36)


def picture(name, size):
    w, h = size
    pixels = bytearray(w * h * 4)
    sheet.fill(pixels, w, 0, 0, w, h, sheet.colour_of(name))
    return sheet.png(w, h, pixels)


def write_table_pictures(sheet_name, frames, files):
    """Writes the sheet `sheet_name` (.plist / .png) of `frames` and one picture per entry of
    `files`, each a (name, (width, height)) pair of plain rectangles. The table sheet scripts
    of every game use it."""
    placed, height = sheet.pack(frames)
    pixels = bytearray(sheet.SHEET_WIDTH * height * 4)
    for name, (x, y, w, h) in placed.items():
        sheet.fill(pixels, sheet.SHEET_WIDTH, x, y, w, h, sheet.colour_of(name))
    sheet.SHEET = sheet_name
    sheet.write(sheet_name + ".png", sheet.png(sheet.SHEET_WIDTH, height, pixels))
    sheet.write(sheet_name + ".plist", sheet.plist(placed, sheet.SHEET_WIDTH, height).encode())
    for name, size in files:
        sheet.write(name, picture(name, size))


def write_canvas_sheet(sheet_name, canvases):
    """Writes the sheet `sheet_name` (.plist / .png) of drawn frames {name: Canvas}."""
    width = max([1024] + [c.w for c in canvases.values()])
    order = sorted(canvases.items(), key=lambda item: (-item[1].h, item[0]))
    placed, x, y, shelf = {}, 0, 0, 0
    for name, c in order:
        if x + c.w > width:
            x, y, shelf = 0, y + shelf, 0
        placed[name] = (x, y, c.w, c.h)
        x += c.w
        shelf = max(shelf, c.h)
    height = y + shelf
    pixels = bytearray(width * height * 4)
    for name, (x0, y0, _, _) in placed.items():
        canvases[name].blit_into(pixels, width, x0, y0)
    sheet.SHEET = sheet_name
    sheet.write(sheet_name + ".png", sheet.png(width, height, pixels))
    sheet.write(sheet_name + ".plist", sheet.plist(placed, width, height).encode())


def write_files(canvases):
    for name, c in canvases.items():
        sheet.write(name, c.png())


def shade(rgb, f):
    return tuple(max(0, min(255, int(v * f))) for v in rgb)


# --- the view's own pictures -----------------------------------------------------------------

def table_pictures():
    bg = Canvas(1280, 720)
    for y in range(720):
        bg.rect(0, y, 1280, 1, (24, 70 + y * 40 // 720, 96 + y * 30 // 720))
    bg.text("DOU DI ZHU", (60, 120, 140), 6, cy=690, shadow=False)
    felt = Canvas(1100, 480)
    felt.rounded((38, 120, 70), 200, 255, (22, 70, 40))
    felt.rounded((44, 136, 80), 190)
    mask = Canvas(220, 480)
    mask.rect(0, 0, 220, 480, (0, 0, 0), 60)
    return {"kletddz_yx_bg.jpg": bg, "kletddz_yx_zhuozi.png": felt, "kletddz_yx_rwzhezhao.png": mask}


def button_sheet():
    clock = Canvas(96, 108)
    clock.ellipse((120, 40, 30), cy=60, rx=46, ry=46)
    clock.ellipse(CREAM, cy=60, rx=40, ry=40)
    clock.rect(38, 2, 20, 12, (120, 40, 30))
    arrow = Canvas(48, 60)
    for row in range(30):
        arrow.rect(24 - (30 - row) * 24 // 30, 20 + row, 2 * (30 - row) * 24 // 30, 1, GOLD)
    arrow.rect(16, 0, 16, 22, GOLD)
    return {
        "kletddz_btn_yaoqing.png": plate((240, 90), (60, 150, 70), "INVITE"),
        "kletddz_btn_shezhi.png": plate((64, 64), (90, 90, 110), "SET"),
        "kletddz_btn_liaotian.png": plate((80, 80), (70, 110, 170), "CHAT"),
        "kletddz_icon_jiantou.png": arrow,
        "kletddz_clock.png": clock,
    }


# --- bars ------------------------------------------------------------------------------------

def top_bar_sheets():
    left = Canvas(860, 64)
    left.rect(0, 0, 860, 64, (50, 34, 28), 230)
    left.rect(0, 60, 860, 4, GOLD)
    middle = Canvas(1280, 56)
    middle.rect(0, 0, 1280, 56, (40, 28, 24), 200)
    captions = {"jdddz_yx_fh.png": "ROOM", "jdddz_yx_js.png": "GAME", "jdddz_yx_df.png": "BASE",
                "jdddz_yx_fd.png": "CAP", "jdddz_yx_bs.png": "MUL"}
    top = {"jdddz_yx_top_l.png": left, "jdddz_yx_top_m.png": middle}
    for name, text in captions.items():
        c = Canvas(56, 28)
        c.text(text, GOLD, 2)
        top[name] = c
    frame = Canvas(50, 24)
    frame.rect(0, 0, 46, 24, WHITE)
    frame.rect(2, 2, 42, 20, (0, 0, 0), 0)
    frame.rect(46, 7, 4, 10, WHITE)
    hollow = Canvas(50, 24)
    for x in range(46):
        for y in range(24):
            if x < 2 or y < 2 or x >= 44 or y >= 22:
                hollow.put(x, y, WHITE)
    hollow.rect(46, 7, 4, 10, WHITE)
    fill = Canvas(40, 14)
    fill.rect(0, 0, 40, 14, (90, 210, 90))
    return {"jdddz_topui": top,
            "kletddz_res_top_ui": {"kletddz_electric_signal_3.png": hollow, "kletddz_electric_signal_2.png": fill}}


def bottom_bar_sheet():
    bar = Canvas(1280, 56)
    bar.rect(0, 0, 1280, 56, (46, 30, 26), 235)
    bar.rect(0, 0, 1280, 3, GOLD)
    frames = {"kletddz_bottom_bg.png": bar,
              "kletddz_yx_jfbs.png": plate((44, 40), (200, 80, 60), "PT", shape="round"),
              "kletddz_icon_jbd.png": plate((44, 40), (230, 180, 40), "$", BLACK, shape="round")}
    for i in range(6):
        for on in range(2):
            frames["kletddz_wz_%d_%d.png" % (i, on)] = plate((80, 36), (90, 70, 60) if on == 0 else (200, 120, 50),
                                                          "F%d" % i)
    return frames


# --- panels, heads and marks -------------------------------------------------------------------

def panel_sheet():
    name_frame = Canvas(220, 76)
    name_frame.rounded((20, 30, 50), 16, 200, (90, 150, 200))
    popup = Canvas(120, 80)
    popup.rounded((60, 40, 34), 14, 240, GOLD)
    line = Canvas(4, 130)
    line.rect(0, 0, 4, 130, GOLD, 180)
    pin = Canvas(22, 26)
    pin.ellipse((230, 80, 60), cy=10, rx=10, ry=10)
    pin.rect(9, 14, 4, 12, (230, 80, 60))
    return {"kletddz_kuang_nc.png": name_frame, "kletddz_xx_bg.png": popup, "kletddz_xx_line.png": line,
            "kletddz_xx_dz.png": pin, "kletddz_icon_fz.png": plate((52, 30), (200, 60, 50), "HOST")}


def head_files():
    face = Canvas(96, 96)
    face.rect(0, 0, 96, 96, (120, 150, 190))
    face.ellipse((250, 215, 180), cx=48, cy=38, rx=22, ry=24)
    face.ellipse((250, 215, 180), cx=48, cy=100, rx=40, ry=34)
    face.rect(38, 34, 6, 6, DARK)
    face.rect(54, 34, 6, 6, DARK)
    mask = Canvas(96, 96)
    mask.ellipse(WHITE)
    return {"kletddz_default_show_96.jpg": face, "kletddz_player_ico_exp.png": mask}


def tips_sheet():
    hat = Canvas(96, 72)
    hat.ellipse((170, 40, 40), cy=58, rx=46, ry=12)
    hat.rounded((200, 50, 50), 14)
    hat.rect(0, 50, 96, 22, (0, 0, 0), 0)
    hat.ellipse((170, 40, 40), cy=60, rx=46, ry=11)
    hat.text("LORD", GOLD, 2, cy=32)
    frames = {"kletddz_icon_ok.png": plate((80, 50), (60, 170, 80), "OK"),
              "brovddz_tips_pass.png": plate((120, 50), (110, 110, 130), "PASS"),
              "zlixianzhong.png": plate((130, 40), (90, 90, 90), "OFFLINE"),
              "zwangluoyanshi.png": plate((100, 40), (200, 140, 40), "LAG"),
              "kletddz_icon_dz.png": hat}
    for points, text in enumerate(["NO BID", "1 PT", "2 PT", "3 PT"]):
        frames["brovddz_point_%d.png" % points] = plate((120, 50), (200, 110, 40) if points else (110, 110, 130), text)
    return frames


def result_sheet():
    def board(size, colour, title):
        c = Canvas(*size)
        c.rounded(colour, 30, 245, shade(colour, 0.5))
        if title:
            c.text(title, GOLD, 5, cy=40)
        return c

    full = Canvas(1280, 720)
    for y in range(720):
        full.rect(0, y, 1280, 1, (30 + y * 20 // 720, 24, 40))
    frames = {
        "kletddz_result_bg_0.png": board((1000, 540), (120, 60, 30), "YOU WIN"),
        "kletddz_result_bg_1.png": board((1000, 540), (40, 60, 110), "YOU LOSE"),
        "kletddz_result_bg_2.png": board((1160, 600), (70, 40, 40), "ROOM TOTALS"),
        "kletddz_result_bg_3.png": full,
        "kletddz_result_touxiangbian_0.png": plate((100, 100), GOLD, shape="ring"),
        "kletddz_result_touxiangbian_1.png": plate((100, 100), (160, 190, 220), shape="ring"),
        "kletddz_yx_wjtx.png": plate((70, 70), (50, 40, 60), shape="round"),
        "kletddz_icon_dz_2.png": plate((64, 40), (200, 50, 50), "LORD"),
        "kletddz_ty_bbtn.png": plate((260, 80), (220, 140, 40)),
        "kletddz_btn_word_result_0.png": plate((200, 44), (0, 0, 0), "TOTALS", shape=None),
        "kletddz_btn_word_result_1.png": plate((200, 44), (0, 0, 0), "SHARE", shape=None),
        "kletddz_js_btnjxyx.png": plate((200, 44), (0, 0, 0), "CONTINUE", shape=None),
        "kletddz_js_btnsyp.png": plate((120, 64), (70, 110, 170), "PEEK"),
        "kletddz_result_fanhui.png": plate((110, 64), (120, 80, 60), "BACK"),
        "kletddz_result_fangzhu_0.png": plate((56, 30), (200, 60, 50), "HOST"),
        "kletddz_result_dayingjia_0.png": plate((130, 56), (220, 170, 40), "BIG WIN", BLACK),
        "kletddz_result_mianfan.png": plate((80, 40), (60, 160, 80), "FREE"),
        "kletddz_hk_btn4.png": plate((140, 64), (150, 70, 50), "LEAVE"),
        "kletddz_hk_btn4_cover.png": plate((140, 64), (190, 90, 60), "LEAVE"),
        "kletddz_hk_btn2.png": plate((140, 64), (50, 110, 60), "REPLAY"),
        "kletddz_hk_btn2_cover.png": plate((140, 64), (70, 150, 80), "REPLAY"),
    }
    return frames


def jiesuan_sheet():
    frames = {"jdddz_js_fd.png": plate((70, 40), (200, 60, 50), "CAP")}
    for letter, colour in (("h", (250, 210, 120)), ("l", (170, 200, 240))):
        for index, text in ((1, "MUL"), (2, "BOMB"), (3, "SPRING"), (4, "ROCKET")):
            c = Canvas(16 + 12 * len(text), 30)
            c.text(text, colour, 2)
            frames["jdddz_youxi_js_%s%02d.png" % (letter, index)] = c
    return frames


def digit_files():
    return {
        "kletddz_nub_fh.png": digit_strip("0123456789x", (13, 22), CREAM),
        "kletddz_yx_jifennum.png": digit_strip("0123456789+-", (18, 26), GOLD),
        "jdddz_youxi_js_hsz.png": digit_strip("0123456789*", (16, 24), (250, 210, 120)),
        "jdddz_youxi_js_lsz.png": digit_strip("0123456789*", (16, 24), (170, 200, 240)),
        "kletddz_result_0.png": digit_strip("0123456789+", (30, 44), (255, 200, 60)),
        "kletddz_result_1.png": digit_strip("0123456789-", (30, 44), (110, 210, 100)),
    }


# --- the vote dialog ---------------------------------------------------------------------------

def vote_sheet():
    corner = Canvas(60, 60)
    for i in range(12):
        corner.rect(60 - 6 - 4 * i, 60 - 6, 4, 4, GOLD)
        corner.rect(60 - 6, 60 - 6 - 4 * i, 4, 4, GOLD)
    return {
        "kletddz_ty_bg.png": plate((120, 120), (236, 214, 170), shape="panel"),
        "kletddz_ty_bgbjxs.png": corner,
        "kletddz_ty_titlebg.png": plate((360, 64), (170, 70, 40)),
        "kletddz_js_title.png": plate((300, 40), (0, 0, 0), "DISSOLVE ROOM?", CREAM, shape=None),
        "kletddz_ty_bgs.png": plate((100, 100), (250, 236, 206)),
        "kletddz_js_kk.png": plate((60, 40), (255, 250, 236)),
        "kletddz_js_pro.png": plate((64, 34), (150, 150, 150), "WAIT"),
        "kletddz_js_ty.png": plate((64, 34), (60, 160, 80), "YES"),
        "kletddz_js_xx.png": plate((64, 34), (200, 60, 50), "NO"),
        "kletddz_ty_btng.png": plate((190, 70), (60, 160, 80)),
        "kletddz_ty_btnc.png": plate((190, 70), (210, 120, 50)),
        "kletddz_js_yes.png": plate((130, 40), (0, 0, 0), "AGREE", shape=None),
        "kletddz_js_no.png": plate((130, 40), (0, 0, 0), "REFUSE", shape=None),
    }


# --- effects -----------------------------------------------------------------------------------

def landlord_sheet():
    hat = Canvas(240, 180)
    hat.rounded((210, 50, 50), 40, 255, (120, 20, 20))
    hat.rect(0, 130, 240, 50, (0, 0, 0), 0)
    hat.ellipse((150, 30, 30), cy=140, rx=118, ry=30)
    hat.ellipse(GOLD, cx=120, cy=60, rx=26, ry=26)
    top = Canvas(240, 120)
    top.ellipse((240, 200, 90), cx=120, cy=60, rx=40, ry=40)
    return {"kletddz_tx_dz01.png": hat, "kletddz_tx_dz02.png": top,
            "kletddz_tx_dz_glow_1.png": plate((260, 260), (255, 220, 120), shape="glow", alpha=200),
            "kletddz_tx_dz_glow_2.png": plate((160, 160), (255, 230, 150), shape="glow", alpha=220),
            "kletddz_tx_dz_lz2.png": plate((30, 30), (255, 255, 200), shape="glow")}


def double_sheet():
    badge = Canvas(170, 110)
    badge.rounded((220, 60, 40), 30, 255, GOLD)
    badge.text("x2", GOLD, 9)
    return {"jdddz_2bei.png": badge}


def spring_sheet():
    vine = Canvas(480, 420)
    vine.rect(20, 390, 440, 16, (70, 140, 50))
    vine.rect(40, 40, 12, 360, (70, 140, 50))
    frames = {"brovddz_ani_spring_tengman.png": vine,
              "brovddz_ani_spring_caihong.png": plate((300, 150), (240, 120, 200), shape="ring"),
              "brovddz_ani_spring_big_star.png": plate((30, 30), (255, 240, 120), shape="glow"),
              "brovddz_ani_spring_small_star.png": plate((20, 20), (255, 255, 200), shape="glow"),
              "brovddz_ani_spring_big_leaves.png": plate((90, 60), (80, 170, 70), shape="round"),
              "brovddz_ani_spring_small_leaves.png": plate((60, 40), (100, 190, 80), shape="round"),
              "brovddz_ani_spring_half_butterfly.png": plate((50, 60), (240, 160, 60), shape="round"),
              "brovddz_ani_spring_spring.png": plate((320, 100), (230, 80, 100), "SPRING"),
              "brovddz_ani_spring_unspring.png": plate((320, 100), (90, 100, 200), "ANTI-SPRING"),
              "brovddz_ani_spring_spring_saoguang.png": plate((320, 100), WHITE),
              "brovddz_ani_spring_spring_unsaoguang.png": plate((320, 100), WHITE),
              "brovddz_effect_saoguang.png": plate((60, 160), (255, 255, 240), shape="glow"),
              "tuspddz_ani_spring_lizi.png": plate((8, 8), (255, 250, 200), shape="glow")}
    for i in range(4):
        frames["brovddz_ani_spring_flower_%d.png" % i] = plate((70, 70), ((230, 90, 120), (250, 200, 60),
                                                                          (200, 120, 230), (250, 140, 80))[i],
                                                               shape="round")
    for n in range(10):
        c = Canvas(80, 70)
        wing = 40 - abs(5 - n) * 6
        c.ellipse((120, 180, 240), cx=40 - wing / 2, cy=35, rx=max(4, wing / 2), ry=28)
        c.ellipse((120, 180, 240), cx=40 + wing / 2, cy=35, rx=max(4, wing / 2), ry=28)
        c.rect(38, 10, 4, 50, DARK)
        frames["brovddz_ani_spring_butterfly_%d.png" % n] = c
    return frames


def bomb_sheets():
    bomb = Canvas(80, 140)
    bomb.ellipse((40, 40, 50), cy=80, rx=38, ry=58)
    bomb.rect(34, 0, 12, 26, (120, 90, 60))
    bomb.text("BOMB", (250, 80, 60), 2, cy=80)
    first = {"cjddz_chaojizhadan.png": bomb}
    for i in range(1, 9):
        c = Canvas(220, 220)
        c.glow((255, 160 - 10 * i, 40), 255 - 20 * i)
        c.ellipse((255, 230, 120), 220 - 24 * i, rx=10 + 12 * i, ry=10 + 12 * i, ring=6)
        first["cjddz_eff_zhadan_100%02d.png" % i] = c
    second = {"cjddz_effect_38-1.png": plate((200, 100), (255, 200, 120), shape="glow"),
              "cjddz_eff_boom_light.png": plate((100, 100), (255, 250, 220), shape="glow"),
              "cjddz_eff_boom_glow.png": plate((100, 100), (255, 150, 60), shape="glow")}
    return first, second


def particle_files():
    files = {}
    for name, count, life in (("cjddz_eff_fire", 3000, 0.6), ("cjddz_eff_yanhuo", 500, 1.0),
                              ("cjddz_eff_yanhuo_1", 1500, 1.2)):
        texture = "cjddz_eff_fire.png" if name == "cjddz_eff_fire" else "cjddz_eff_yanhuo.png"
        files[name + ".plist"] = "\n".join([
            '<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
            "    <key>duration</key>", "    <real>-1</real>",
            "    <key>maxParticles</key>", "    <integer>%d</integer>" % count,
            "    <key>particleLifespan</key>", "    <real>%s</real>" % life,
            "    <key>particleLifespanVariance</key>", "    <real>0.2</real>",
            "    <key>emitterType</key>", "    <integer>0</integer>",
            "    <key>textureFileName</key>", "    <string>%s</string>" % texture,
            "</dict>", "</plist>", ""]).encode()
    return files


def police_sheet():
    car = Canvas(220, 110)
    car.rounded((240, 240, 250), 20, 255, (60, 60, 80))
    car.rect(0, 0, 220, 30, (0, 0, 0), 0)
    car.rounded((30, 60, 150), 10)
    car.rect(0, 0, 220, 40, (0, 0, 0), 0)
    car.text("POLICE", (30, 60, 150), 3, cy=70)
    return {"kletddz_texiao_jingche.png": car,
            "kletddz_texiao__jclunzi.png": plate((40, 40), (40, 40, 40), shape="round"),
            "kletddz_texiao_shadow.png": plate((240, 24), (0, 0, 0), shape="glow", alpha=120),
            "kletddz_texiao__jcd.png": plate((30, 20), (200, 200, 210)),
            "kletddz_eff_jc_light_1.png": plate((80, 60), (255, 60, 60), shape="glow"),
            "kletddz_eff_jc_light_2.png": plate((80, 60), (60, 120, 255), shape="glow")}


# The card-shape skeletons: the first animation's length is how long the effect plays.
SKELETONS = {"kletddz_px_sj": ("shunzi", 1.9), "kletddz_px_jmd": ("liandui", 1.9),
             "kletddz_px_fj": ("feiji", 1.5), "kletddz_px_fjdp": ("feijidapao", 1.5)}
ATLAS = "kletddz_paixing_texiao"


def skeleton_files():
    files = {}
    for name, (animation, seconds) in SKELETONS.items():
        data = {
            "skeleton": {"hash": name, "spine": "3.6", "width": 400, "height": 200},
            "bones": [{"name": "root"}, {"name": "word", "parent": "root"}],
            "slots": [{"name": "word", "bone": "word", "attachment": name}],
            "skins": {"default": {"word": {name: {"width": 400, "height": 120}}}},
            "animations": {animation: {"bones": {"word": {
                "scale": [{"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.25, "x": 1.1, "y": 1.1},
                          {"time": 0.4, "x": 1, "y": 1}, {"time": round(seconds, 3), "x": 1, "y": 1}]}}}},
        }
        files[name + ".json"] = (json.dumps(data, indent=1, sort_keys=True) + "\n").encode()
    lines = [ATLAS + ".png", "size: 512,256", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    y = 0
    for name in sorted(SKELETONS):
        lines += [name, "  rotate: false", "  xy: 0, %d" % y, "  size: 400, 60", "  orig: 400, 60",
                  "  offset: 0, 0", "  index: -1"]
        y += 60
    files[ATLAS + ".atlas"] = ("\n".join(lines) + "\n").encode()
    return files


def skeleton_page():
    page = Canvas(512, 256)
    for k, name in enumerate(sorted(SKELETONS)):
        page.rect(0, 60 * k, 400, 58, (200, 80 + 30 * k, 60))
        page.text(SKELETONS[name][0].upper(), GOLD, 4, cx=200, cy=60 * k + 29)
    return page


def main():
    write_canvas_sheet("kletddz_btn_res", button_sheet())
    write_files(table_pictures())
    for name, frames in top_bar_sheets().items():
        write_canvas_sheet(name, frames)
    # The bottom bar shares the panels' sheet: "yulkts_bottom_res" is the partner table's
    # (tools/make_partner_sheet.py), and so is the clock's digit strip.
    write_canvas_sheet("kletddz_base_kuan_res", dict(panel_sheet(), **bottom_bar_sheet()))
    write_canvas_sheet("tuspddz_res_tips", tips_sheet())
    write_canvas_sheet("kletddz_result_res", result_sheet())
    write_canvas_sheet("jdddz_jiesuan", jiesuan_sheet())
    write_canvas_sheet("kletddz_js_res", vote_sheet())
    write_canvas_sheet("kletddz_ani_masklandlord", landlord_sheet())
    write_canvas_sheet("jdddz_double", double_sheet())
    write_canvas_sheet("jdddz_ani_spring", spring_sheet())
    first, second = bomb_sheets()
    write_canvas_sheet("cjddz_eff_ani_zhadan", first)
    write_canvas_sheet("cjddz_eff_ani_zhadan_1", second)
    write_canvas_sheet("kletddz_ani_policecar", police_sheet())
    write_files(head_files())
    write_files(digit_files())
    write_files({"cjddz_eff_fire.png": plate((16, 16), (255, 160, 60), shape="glow"),
                 "cjddz_eff_yanhuo.png": plate((16, 16), (180, 180, 180), shape="glow"),
                 ATLAS + ".png": skeleton_page()})
    for name, data in list(particle_files().items()) + list(skeleton_files().items()):
        sheet.write(name, data)
    import make_partner_widget_sheets  # imports this script: only once it is loaded
    make_partner_widget_sheets.main()


if __name__ == "__main__":
    main()
